#pragma once
// Two bombs fused: the 7 by 7 square around its cell, 2.5 s after the
// double-bomb effect starts, then a 0.4 s screen shake. It bursts like a
// bomb (BurstArea), but chained bombs in the square get no extra delay.
// The sequence runs as one action sequence on the combo's own sprite, and
// all falling waits from the firing until it is removed.
//
// The shake always draws its 30 random numbers, with or without a screen to
// move, so a headless run and the game draw the same sequence afterwards.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/powerups/BombItem.h"
#include "game/powerups/ComboItem.h"
#include "game/services/SoundManager.h"

class DoubleBombItem : public ComboItem<BombItem> {
public:
    static constexpr int kFixedScore = 1000;
    static constexpr SoundManager::SoundEffect kFireSound = SoundManager::DoubleBomb;
    static constexpr int kComboRadius = 3;
    static constexpr float kBurstWait = 2.5f;
    static constexpr int kShakeMoves = 15;
    static constexpr float kShakeMoveSeconds = 0.025f;
    static constexpr int kShakeReach = 40;  // points, either way
    static constexpr int kSequenceTag = 7503;
    static constexpr int kScreenShakeTag = 7504;

    DoubleBombItem();
    ~DoubleBombItem() override;

    ItemType GetItemType() override { return ItemType::DoubleBomb; }
    bool CanCastShadow() override { return false; }
    bool CanRaiseScore() override { return false; }
    void AfterPoolInit() override;
    void OnBeforeRemove() override;
    void OnExplodeSelf() override;
    void ExplodeCells() override;
    void PlayExplodeParticle() override;

    // The bomb model, larger.
    void SetupDoubleBomb();
    // Seconds from the firing to the end.
    static float Duration() { return kBurstWait + (kShakeMoves + 1) * kShakeMoveSeconds; }

    bool get_HoldsFalls() const { return holdsFalls; }

protected:
    int FixedScore() const override { return kFixedScore; }

private:
    void Burst();
    // Moves the screen 15 times around where it stood at the firing, then back.
    void ShakeScreen();
    void LowerFallBlocker();

    engine::Vec2 screenHome;
    // The waiting-fall blocker of the firing is raised: lowered once, at
    // removal, and only when it was raised (never one that belongs to
    // another effect).
    bool holdsFalls = false;
};
