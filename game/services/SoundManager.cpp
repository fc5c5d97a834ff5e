#include "game/services/SoundManager.h"

#include <array>

#include "engine/audio/AudioEngine.h"

bool SoundManager::_effectsOn = true;

namespace {
constexpr std::array<const char*, SoundManager::kEffectCount> kEffectFiles = {
    "sound/balloonExplode.wav", "sound/blockExplode.wav", "sound/bomb.wav",
    "sound/booster.wav",        "sound/buttonClick.wav",  "sound/coin.wav",
    "sound/disco.wav",          "sound/discoX.wav",       "sound/doubleBomb.wav",
    "sound/doubleDisco.wav",    "sound/doubleRocket.wav", "sound/rocketBomb.wav",
    "sound/levelClear.wav",     "sound/levelFail.wav",    "sound/levelGoal.wav",
    "sound/levelUp.wav",        "sound/rocket.wav",       "sound/specialItemCreate.wav",
    "sound/star.wav",           "sound/goal.wav",         "sound/plimbo.wav",
    "sound/wrongClick.wav",     "sound/bubbleX.wav",      "sound/barrelX.wav",
    "sound/billboardX.wav",     "sound/birdX.wav",        "sound/birdBorn.wav",
    "sound/canX.wav",           "sound/clrballoonX.wav",  "sound/crateX.wav",
    "sound/clrsodaX.wav",       "sound/diamondX.wav",     "sound/eggX.wav",
    "sound/eggChange.wav",      "sound/giantpinataX.wav", "sound/giftX.wav",
    "sound/hanoiX.wav",         "sound/honeyX.wav",       "sound/jellyX.wav",
    "sound/jellySpread.wav",    "sound/bulbX.wav",        "sound/metalcrateX.wav",
    "sound/moleX.wav",          "sound/penguinX.wav",     "sound/pinataX.wav",
    "sound/potionX.wav",        "sound/potionChange.wav", "sound/sodaX.wav",
    "sound/watermelonX.wav",    "sound/bonusStart.wav",   "sound/bonusEnd.wav",
};

// Once at pitch 1, pan 0, gain 1.
void PlayThroughEngine(const std::string& file) { engine::AudioEngine::getInstance().playEffect(file, 1.f, 0.f, 1.f); }

SoundManager::EffectPlayer& Player() {
    static SoundManager::EffectPlayer player = PlayThroughEngine;
    return player;
}
}  // namespace

std::string SoundManager::getEffectFileName(int effect) {
    if (effect < 0 || effect >= kEffectCount) return {};
    return kEffectFiles[static_cast<size_t>(effect)];
}

std::string SoundManager::getEffectName(int effect) {
    std::string file = getEffectFileName(effect);
    if (file.empty()) return {};
    const size_t slash = file.find('/') + 1;
    return file.substr(slash, file.rfind('.') - slash);
}

void SoundManager::playEffectSound(int effect) {
    if (effect < 0 || effect >= kEffectCount || !_effectsOn) return;
    Player()(getEffectFileName(effect));
}

void SoundManager::setEffectPlayer(EffectPlayer player) { Player() = player ? std::move(player) : PlayThroughEngine; }
