#pragma once
// The back end without sound: remembers every call in order, so headless
// runs stay silent and tests can read exactly what would have been heard.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Op {
        PreloadEffect,
        PlayMusic,
        PauseMusic,
        ResumeMusic,
        StopMusic,
        SetMusicVolume,
        PlayEffect,
        StopAllEffects,
        SetEffectsVolume,
    };
    Op op;
    std::string name;   // the sound's name, empty for calls without a file
    bool loop = false;  // PlayMusic
    float volume = 0;   // SetMusicVolume, SetEffectsVolume
    float pitch = 1;    // PlayEffect
    float pan = 0;      // PlayEffect
    float gain = 1;     // PlayEffect
};

class SilentAudio : public AudioBackend {
public:
    bool preloadEffect(const SoundFile& file) override;
    bool playMusic(const SoundFile& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playEffect(const SoundFile& file, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    size_t count(AudioCall::Op op) const;
    // Names of the effects played, in order.
    std::vector<std::string> playedEffects() const;
    void clear() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
};

}  // namespace engine
