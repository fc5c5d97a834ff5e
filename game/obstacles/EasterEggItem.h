#pragma once
// The easter egg starts unpainted. The first neighbouring match paints it
// with the match's colour and the egg survives that tap; from then on only
// a match of its colour breaks it. A power-up or booster hit on an
// unpainted egg paints it with a colour of the level's first item group;
// a blaster paints it with a random colour and breaks it at once.
#include "game/obstacles/ObstacleItem.h"
#include "game/services/SoundManager.h"

class EasterEggItem : public SpriteObstacleItem {
public:
    static constexpr SoundManager::SoundEffect kPaintSound = SoundManager::EggChange;
    static constexpr float kPaintHideSeconds = 91.f / 300.f;
    static constexpr float kPaintEffectDrop = 10.f;

    EasterEggItem();

    void SetupItem();
    MatchType get_Colour() const { return colour; }
    bool get_Painted() const { return painted; }

    bool CanExplodeDueToExplodeInNeigbour(MatchType matchColour) override;
    bool TryExplode() override;
    bool ExplodeByBlasterItem() override;
    void PlayOnExplodeStartedAnimation() override;

private:
    void Paint(MatchType newColour, bool animated);
    void PlayPaintingAnimation();
    // Group 2's drawn cube colour; else a colour of the level's cubes.
    MatchType ColourForPowerUpHit() const;

    MatchType colour = MatchType::None;
    bool painted = false;
};
