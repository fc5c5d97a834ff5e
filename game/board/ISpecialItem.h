#pragma once
// What the board and the turn ask of a power-up on the board: its creation
// effects, the combo moves, and whether it joins a combo at all.
// `SpecialItem` (the power-ups' base) implements it; the board finds it
// with a dynamic_cast on items whose IsSpecialItem() answers true.
class Cell;

class ISpecialItem {
public:
    virtual void PlaySpecialItemCreationAnimation() = 0;
    virtual void StartAnimations() = 0;
    virtual void StartAutoExplode(float delay) = 0;
    virtual void MoveToComboItem(Cell* cell) = 0;
    virtual void DisplayComboHint(bool on) = 0;
    // False for a power-up made where no combo may start (noCombo).
    virtual bool JoinsCombos() const = 0;

protected:
    ~ISpecialItem() = default;
};
