#pragma once
// The SDL2_mixer back end: effects on mixer channels, one music stream.
// Formats are told apart by content, not by name, so the ".mp3" music files
// may hold any format the mixer decodes (ours are WAV). The mixer has no
// pitch control: effects play as recorded and a pitch other than 1 is
// logged once.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudio : public AudioBackend {
public:
    // Opens the default output device. Without one (no sound card, no audio
    // server) answers a silent back end, after one log line, so the game
    // runs on without sound.
    static std::unique_ptr<AudioBackend> open();
    ~SdlAudio() override;

    bool preloadEffect(const SoundFile& file) override;
    bool playMusic(const SoundFile& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool playEffect(const SoundFile& file, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    struct Mixer;
    explicit SdlAudio(std::unique_ptr<Mixer> mixer);
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
