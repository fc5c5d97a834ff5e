/*
 * Turns sound names into files, limits the parameters and passes requests to the plugged-in back
 * end, while keeping its own record of music and volumes. Music calls check that record first, so
 * the back end is told to pause, resume or stop just when the state allows it. The same record
 * lets setBackend rebuild the situation on a new back end.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

float clampOr(float value, float low, float high, float fallback) {
    // The finite check comes first because clamp would let a NaN through; infinities take the
    // fallback too, so an infinite volume becomes 0, not 1.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    thread_local AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudio>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The old back end is silenced before it is replaced, while musicState_ keeps its value to
    // tell what to start on the new one.
    if (backend_ && musicState_ != MusicState::Stopped) backend_->stopMusic();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    // Volumes go in before the music, so it does not start at the new back end's own level.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
    if (musicState_ == MusicState::Stopped) return;
    SoundFile file;
    // If the music cannot be started again, the record is cleared so that it does not report music
    // that is not on.
    if (!find(musicFile_, file) || !backend_->playMusic(file, musicLoops_)) {
        musicState_ = MusicState::Stopped;
        musicFile_.clear();
        return;
    }
    // A back end can only start music playing, so paused music is started and then paused at once;
    // it begins from the start, not from where it was.
    if (musicState_ == MusicState::Paused) backend_->pauseMusic();
}

SilentAudio* AudioEngine::silentBackend() { return dynamic_cast<SilentAudio*>(backend_.get()); }

void AudioEngine::reset() {
    // Assigning the new back end destroys the old one right here, which is what ties this call to
    // the shutdown order.
    backend_ = std::make_unique<SilentAudio>();
    musicState_ = MusicState::Stopped;
    musicFile_.clear();
    musicLoops_ = true;
    musicVolume_ = 1.f;
    effectsVolume_ = 1.f;
    lastEffectId_ = 0;
}

bool AudioEngine::find(const std::string& name, SoundFile& out) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        logOnce("audio.missing:" + name, "sound file not found: " + name);
        return false;
    }
    out = {name, std::move(path)};
    return true;
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    // Stopping first means that a failed lookup or a refused file below leaves the state at
    // Stopped with an empty name.
    stopMusic();
    SoundFile found;
    if (!find(file, found) || !backend_->playMusic(found, loop)) return;
    musicState_ = MusicState::Playing;
    musicFile_ = file;
    musicLoops_ = loop;
}

void AudioEngine::pauseMusic() {
    if (musicState_ != MusicState::Playing) return;
    backend_->pauseMusic();
    musicState_ = MusicState::Paused;
}

void AudioEngine::resumeMusic() {
    if (musicState_ != MusicState::Paused) return;
    backend_->resumeMusic();
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopMusic() {
    if (musicState_ == MusicState::Stopped) return;
    backend_->stopMusic();
    musicState_ = MusicState::Stopped;
    musicFile_.clear();
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampOr(volume, 0.f, 1.f, 0.f);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file) {
    SoundFile found;
    if (find(file, found)) backend_->preloadEffect(found);
}

AudioEngine::EffectId AudioEngine::playEffect(const std::string& file, float pitch, float pan, float gain) {
    SoundFile found;
    if (!find(file, found)) return 0;
    // A pitch of 3 is played at 2 and a NaN pitch at 1, while a NaN gain becomes 0. The id
    // advances after the back end accepts, so a refused effect uses up none.
    if (!backend_->playEffect(found, clampOr(pitch, 0.5f, 2.f, 1.f), clampOr(pan, -1.f, 1.f, 0.f),
                              clampOr(gain, 0.f, 1.f, 0.f)))
        return 0;
    if (++lastEffectId_ == 0) ++lastEffectId_;  // 0 stays "nothing played" after a wrap
    return lastEffectId_;
}

void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampOr(volume, 0.f, 1.f, 0.f);
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
