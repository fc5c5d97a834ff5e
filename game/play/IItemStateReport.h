#pragma once
// What a board dump shows of an item beyond its kind. Kinds with an
// orientation (rockets) or with layers (crates and the like) implement it;
// the dump asks for it with a dynamic_cast, so other kinds need nothing.
class IItemStateReport {
public:
    virtual ~IItemStateReport() = default;
    // True only for a vertical rocket.
    virtual bool ReportsVertical() const { return false; }
    // Layers left; 0 for kinds without layers.
    virtual int ReportsLayers() const { return 0; }
};
