#pragma once
// The one audio engine the game calls: background music by file name
// (looped, paused, resumed, stopped) and short effects played once. Names go
// through FileUtils' search paths; a sound that is not there plays nothing
// and is logged once per name, never an error.
//
// This class owns the state the game sees (which music, playing or paused,
// the volumes), so it reads the same whichever back end is plugged in: the
// silent recorder (default; headless runs and tests) or the SDL mixer
// (installed by the desktop program). Game thread only.
//
// Call reset() before the SDL back end's subsystems are shut down, so the
// mixer is closed while SDL is still up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio;

class AudioEngine {
public:
    // 0 means nothing was played.
    using EffectId = uint32_t;

    // This thread's: every thread runs an engine of its own.
    static AudioEngine& getInstance();

    // nullptr plugs in a fresh silent back end. Volumes carry over; music
    // that was on starts again on the new back end (paused if it was).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The recorder while the silent back end is plugged in, else nullptr.
    SilentAudio* silentBackend();
    // Silent back end, no music, volumes 1 (tests; shutdown).
    void reset();

    // Replaces the current music. A missing or unplayable file leaves no
    // music on.
    void playMusic(const std::string& file, bool loop = true);
    // Only playing music pauses, only paused music resumes.
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    bool isMusicPlaying() const { return musicState_ == MusicState::Playing; }
    bool isMusicPaused() const { return musicState_ == MusicState::Paused; }
    // Name of the music that is playing or paused; empty when none.
    const std::string& musicFile() const { return musicFile_; }
    // Clamped to 0..1 (not a number gives 0).
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // pitch is clamped to 0.5..2 (1 = as recorded), pan to -1..1, gain to 0..1.
    EffectId playEffect(const std::string& file, float pitch = 1.f, float pan = 0.f, float gain = 1.f);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine();
    // The file for a name, or nothing (logged once) when it is missing.
    bool find(const std::string& name, SoundFile& out) const;

    std::unique_ptr<AudioBackend> backend_;
    MusicState musicState_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoops_ = true;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
    EffectId lastEffectId_ = 0;
};

}  // namespace engine
