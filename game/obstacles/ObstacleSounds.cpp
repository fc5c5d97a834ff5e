/*
 * Limits explosion sounds by storing, per item kind, the frame of the last play in a slot of the
 * current level.
 */
#include "game/obstacles/ObstacleSounds.h"

#include "game/board/Ext.h"
#include "game/services/LevelSlot.h"
#include "game/services/SoundManager.h"

namespace {
constexpr int kNever = -1;
}

ObstacleSounds::PerLevel::PerLevel() { lastPlayedFrame.fill(kNever); }

// The kind is checked before it indexes the array. The frame is stored through a reference, so a
// second call in that frame returns early.
void ObstacleSounds::PlayOncePerFrame(ItemType kind, int effect) {
    if (effect < 0 || !IsValidItemType(ItemTypeIndex(kind))) return;
    int& last = LevelSlot<PerLevel>::Get("ObstacleSounds").lastPlayedFrame[static_cast<size_t>(ItemTypeIndex(kind))];
    const int frame = Ext_getCurrentFrame();
    if (last == frame) return;
    last = frame;
    SoundManager::playEffectSound(effect);
}

void ObstacleSounds::ResetFrameGuards() { LevelSlot<PerLevel>::Get("ObstacleSounds") = PerLevel{}; }
