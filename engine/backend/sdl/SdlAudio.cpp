/*
 * Plays effects and one music stream through SDL_mixer, or hands out SilentAudio when no output
 * opens. open() starts the audio system and passes its shutdown to Mixer, whose destructor undoes
 * it. Effects are decoded on first use and kept by path, while music is loaded anew by each
 * playMusic().
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/audio/SilentAudio.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The number of effects that can sound at once; one more finds no free channel.
constexpr int kChannels = 16;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// Decoded effects by path and the one music stream. Music is freed only
// after it was halted; chunks only after every channel was halted.
struct SdlAudio::Mixer {
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    float effectsVolume = 1.f;

    // Preloading and playing share this lookup, so a preloaded effect needs no decoding when
    // played. A failed load is not remembered: the next call tries the file again, but the log
    // line appears once.
    Mix_Chunk* chunk(const SoundFile& file) {
        auto it = chunks.find(file.path);
        if (it != chunks.end()) return it->second.get();
        Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromFile(file.path.c_str(), "rb"), 1);
        if (!loaded) {
            logOnce("audio.broken:" + file.path, "cannot decode sound " + file.name + ": " + Mix_GetError());
            return nullptr;
        }
        chunks.emplace(file.path, loaded);
        return loaded;
    }

    // Sounds are halted before their data is freed, and all data is freed before the mixer closes.
    ~Mixer() {
        Mix_HaltMusic();
        music.reset();
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

std::unique_ptr<AudioBackend> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("no audio device, playing silence: ") + SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("no audio device, playing silence: ") + Mix_GetError());
        // No Mixer exists yet to undo the start of the audio system, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudio>();
    }
    // Decoders beyond WAV are optional: a missing one only fails its files.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new SdlAudio(std::make_unique<Mixer>()));
}

SdlAudio::SdlAudio(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

// Defined here because unique_ptr needs the complete Mixer to delete it.
SdlAudio::~SdlAudio() = default;

bool SdlAudio::preloadEffect(const SoundFile& file) { return mixer_->chunk(file) != nullptr; }

// The old music stops first, so a file that fails to load or play leaves silence, not the previous
// track.
bool SdlAudio::playMusic(const SoundFile& file, bool loop) {
    stopMusic();
    // By content (MUS_NONE), not by the file's extension.
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromFile(file.path.c_str(), "rb"), MUS_NONE, 1);
    if (!music) {
        logOnce("audio.broken:" + file.path, "cannot decode music " + file.name + ": " + Mix_GetError());
        return false;
    }
    mixer_->music.reset(music);
    // -1 repeats without end, 1 plays the track once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        logOnce("audio.play:" + file.path, "cannot play music " + file.name + ": " + Mix_GetError());
        mixer_->music.reset();
        return false;
    }
    return true;
}

void SdlAudio::pauseMusic() { Mix_PauseMusic(); }

void SdlAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudio::stopMusic() {
    Mix_HaltMusic();
    mixer_->music.reset();
}

void SdlAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

bool SdlAudio::playEffect(const SoundFile& file, float pitch, float pan, float gain) {
    if (pitch != 1.f) logOnce("audio.pitch", "the SDL mixer plays effects at their recorded pitch");
    Mix_Chunk* chunk = mixer_->chunk(file);
    if (!chunk) return false;
    // -1 takes the first free channel; 0 means no repeats.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return false;  // every voice busy: this effect is dropped
    // A channel keeps the volume of its previous effect, so it is set for each new one.
    Mix_Volume(channel, mixerVolume(gain * mixer_->effectsVolume));
    const float p = std::clamp(pan, -1.f, 1.f);
    // Panning only lowers the far side: 0.5 gives left 128 and right 255, -1 gives left 255 and
    // right 0, and the centre leaves both at 255.
    const auto left = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f + p)));
    Mix_SetPanning(channel, left, right);  // also clears the pan of the voice's last effect
    return true;
}

void SdlAudio::stopAllEffects() { Mix_HaltChannel(-1); }

// The clamped value is stored for effects yet to start, then applied to all channels at once.
void SdlAudio::setEffectsVolume(float volume) {
    mixer_->effectsVolume = std::clamp(volume, 0.f, 1.f);
    Mix_Volume(-1, mixerVolume(mixer_->effectsVolume));
}

}  // namespace engine
