// Plays every sound of a res/ folder through the SDL mixer back end, as the
// game would: effects preloaded and played, music started, paused and
// resumed. Fails when any file does not decode or the mixer cannot open.
// Run with SDL_AUDIODRIVER=dummy where there is no sound card.
//   plimbo_soundcheck <res dir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/platform/FileUtils.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <res dir>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path res = argv[1];
    engine::FileUtils::getInstance().setSearchPaths({res.string() + "/"});
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setBackend(engine::SdlAudio::open());
    if (audio.silentBackend()) {
        std::fprintf(stderr, "the mixer did not open\n");
        return 1;
    }
    int checked = 0;
    int failed = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(res / "sound", error)) {
        const std::string name = "sound/" + entry.path().filename().string();
        const engine::SoundFile file{name, entry.path().string()};
        bool ok = false;
        if (entry.path().extension() == ".mp3") {
            audio.playMusic(name);
            audio.pauseMusic();
            audio.resumeMusic();
            ok = audio.isMusicPlaying() && audio.musicFile() == name;
            audio.stopMusic();
        } else {
            ok = audio.backend().preloadEffect(file) && audio.playEffect(name) != 0;
            audio.stopAllEffects();  // frees the voice: the mixer has only a few
        }
        ++checked;
        if (!ok) {
            ++failed;
            std::fprintf(stderr, "does not play: %s\n", name.c_str());
        }
    }
    audio.reset();  // closes the mixer before exit
    if (error || checked == 0) {
        std::fprintf(stderr, "no sounds under %s\n", (res / "sound").string().c_str());
        return 1;
    }
    std::printf("%d sounds play, %d do not\n", checked - failed, failed);
    return failed == 0 ? 0 : 1;
}
