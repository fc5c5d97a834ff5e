#pragma once
// A crate of one colour: 1 to 3 layers, hit only by a neighbouring match
// of its colour. Power-ups, boosters and blasters hit it whatever their
// colour.
#include "game/obstacles/CrateItem.h"

class ColoredCrateItem : public CrateItem {
public:
    static constexpr int kMaxLayers = 3;

    ColoredCrateItem();

    // A colour outside 0..5 (a broken editor id) becomes yellow.
    void SetupItem(MatchType colour, int layerCount);
    MatchType get_Colour() const { return colour; }

    bool CanExplodeDueToExplodeInNeigbour(MatchType matchColour) override { return matchColour == colour; }
    void PlayOnExplodeStartedAnimation() override;

protected:
    void ShowLayers() override;
    void PlayLayerEffect() override;

private:
    MatchType colour = MatchType::Yellow;
};
