/*
 * Ties the shared audio engine and SoundManager to one object's lifetime: backend first, then
 * settings, then preloading; destruction resets the engine.
 */
#include "app/WindowSound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "game/services/SoundManager.h"

namespace app {

WindowSound::WindowSound() {
    engine::AudioEngine::getInstance().setBackend(engine::SdlAudio::open());
    SoundManager::readSettings();
    SoundManager::preloadSounds();
}

WindowSound::~WindowSound() { engine::AudioEngine::getInstance().reset(); }

}  // namespace app
