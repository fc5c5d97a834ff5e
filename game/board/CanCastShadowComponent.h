#pragma once
// Shadow hooks. They decide when an item above would cast a shadow on the
// item below; casting and hiding draw nothing, so no shadow is ever shown.
class Cell;

class CanCastShadowComponent {
public:
    static bool CanCastShadow(Cell* cell);
    static void CastShadowIfPossible(Cell* cell);
    static void HideShadowIfPossible(Cell* cell);
    static void CastShadow() {}
    static void HideShadow() {}
};
