/*
 * Appends one record per back-end call to calls_ and answers success for each request that can
 * fail, so the caller's state moves on as if sound had played. Fields that a call does not use
 * keep their defaults. The list grows until clear() is called, and the query methods scan it from
 * the start.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

namespace engine {

bool SilentAudio::preloadEffect(const SoundFile& file) {
    calls_.push_back({AudioCall::Op::PreloadEffect, file.name});
    return true;
}

bool SilentAudio::playMusic(const SoundFile& file, bool loop) {
    AudioCall call{AudioCall::Op::PlayMusic, file.name};
    call.loop = loop;
    calls_.push_back(call);
    return true;
}

void SilentAudio::pauseMusic() { calls_.push_back({AudioCall::Op::PauseMusic, {}}); }

void SilentAudio::resumeMusic() { calls_.push_back({AudioCall::Op::ResumeMusic, {}}); }

void SilentAudio::stopMusic() { calls_.push_back({AudioCall::Op::StopMusic, {}}); }

// A recorder installed through AudioEngine::setBackend starts with a music and an effects volume
// record, whereas one created by reset() starts empty.
void SilentAudio::setMusicVolume(float volume) {
    AudioCall call{AudioCall::Op::SetMusicVolume, {}};
    call.volume = volume;
    calls_.push_back(call);
}

bool SilentAudio::playEffect(const SoundFile& file, float pitch, float pan, float gain) {
    AudioCall call{AudioCall::Op::PlayEffect, file.name};
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    calls_.push_back(call);
    return true;
}

void SilentAudio::stopAllEffects() { calls_.push_back({AudioCall::Op::StopAllEffects, {}}); }

void SilentAudio::setEffectsVolume(float volume) {
    AudioCall call{AudioCall::Op::SetEffectsVolume, {}};
    call.volume = volume;
    calls_.push_back(call);
}

// Counts calls, not distinct sounds: the same effect played twice counts as 2.
size_t SilentAudio::count(AudioCall::Op op) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [op](const AudioCall& c) { return c.op == op; }));
}

std::vector<std::string> SilentAudio::playedEffects() const {
    std::vector<std::string> names;
    // Preloads are left out, and an effect that was played repeatedly appears once per play.
    for (const AudioCall& c : calls_)
        if (c.op == AudioCall::Op::PlayEffect) names.push_back(c.name);
    return names;
}

}  // namespace engine
