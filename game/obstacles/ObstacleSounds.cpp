#include "game/obstacles/ObstacleSounds.h"

#include "game/board/Ext.h"
#include "game/services/SoundManager.h"

namespace {
constexpr int kNever = -1;
}

std::array<int, ItemTypeCount> ObstacleSounds::lastPlayedFrame = [] {
    std::array<int, ItemTypeCount> frames{};
    frames.fill(kNever);
    return frames;
}();

void ObstacleSounds::PlayOncePerFrame(ItemType kind, int effect) {
    if (effect < 0 || !IsValidItemType(ItemTypeIndex(kind))) return;
    int& last = lastPlayedFrame[static_cast<size_t>(ItemTypeIndex(kind))];
    const int frame = Ext_getCurrentFrame();
    if (last == frame) return;
    last = frame;
    SoundManager::playEffectSound(effect);
}

void ObstacleSounds::ResetFrameGuards() { lastPlayedFrame.fill(kNever); }
