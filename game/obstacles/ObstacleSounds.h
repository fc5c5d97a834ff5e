#pragma once
// Obstacle explosion sounds, at most once per frame per kind: a blast that
// breaks five crates plays the crate sound once. Each kind remembers the
// frame of its last play, for the level being played.
#include <array>

#include "game/board/ItemType.h"

class ObstacleSounds {
public:
    // Plays the effect unless the kind already played one in this frame;
    // a negative effect plays nothing.
    static void PlayOncePerFrame(ItemType kind, int effect);
    // Forgets every kind's last frame (level set-up: frame numbers restart
    // when the engine is reset).
    static void ResetFrameGuards();

    // The level's last frame per kind, owned by its level context.
    struct PerLevel {
        PerLevel();
        std::array<int, ItemTypeCount> lastPlayedFrame;
    };
};
