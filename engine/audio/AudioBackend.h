#pragma once
// Who makes the sound: the SDL mixer in the window, a silent recorder in
// headless runs and tests. AudioEngine keeps the state the game sees (what
// music is on, paused or not, volumes) and hands a back end only files that
// exist; a back end only has to play them. Game thread only.
#include <string>

namespace engine {

// A sound as the game named it and where FileUtils found it.
struct SoundFile {
    std::string name;  // e.g. "sound/bomb.wav"
    std::string path;  // full path of the file
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads an effect ahead of its first play; false when it cannot be decoded.
    virtual bool preloadEffect(const SoundFile& file) = 0;
    // Replaces any music; false when the file cannot be played.
    virtual bool playMusic(const SoundFile& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // Volumes are 0..1 (AudioEngine clamps them).
    virtual void setMusicVolume(float volume) = 0;
    // Plays once; false when nothing plays (file not decodable, no free voice).
    // pitch > 0 (1 = as recorded), pan -1 (left) .. 1 (right), gain 0..1.
    virtual bool playEffect(const SoundFile& file, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
