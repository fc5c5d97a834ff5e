#include "app/LevelRun.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/CommandRun.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/play/PlayHost.h"
#include "game/play/Replay.h"

namespace app {

namespace {

using namespace engine;

uint32_t seedFor(const PlayOptions& line) {
    if (line.seed) return *line.seed;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// The level's scene at frame 0, as headless runs start it.
bool startLevel(const LevelSource& level, uint32_t seed, Ptr<PlayHost>& host) {
    setUpDirector();
    host = make<PlayHost>();
    std::string error;
    if (!host->Start(level, seed, error)) {
        fail(error);
        return false;
    }
    Director::getInstance().runWithScene(PlayHost::CreateScene(host));
    return true;
}

int runHeadless(const PlayOptions& line, const LevelSource& level) {
    Ptr<PlayHost> host;
    return runHeadlessFrames(line, [&] {
        SettingsStore::getInstance().openInMemory();
        return startLevel(level, seedFor(line), host);
    });
}

int runWindow(const PlayOptions& line, const LevelSource& level) {
    SdlApp window(windowOptions(line));
    if (!openWindow(window)) return 1;

    Replay replay;
    replay.level = level;
    // The replay must find the file from any folder.
    if (!level.file.empty()) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(level.file, ec);
        if (!ec) replay.level.file = absolute.lexically_normal().string();
    }
    replay.seed = seedFor(line);
    Ptr<PlayHost> host;
    if (!startLevel(level, replay.seed, host)) return 1;
    // Frames count from the level's first frame, as in a headless run.
    const uint64_t firstFrame = Director::getInstance().getTotalFrames();
    host->onTouchEnd = [&replay, firstFrame](Vec2 point) {
        replay.inputs.push_back({Director::getInstance().getTotalFrames() - firstFrame, point});
    };
    window.run(static_cast<uint64_t>(line.frames));
    replay.frames = Director::getInstance().getTotalFrames() - firstFrame;

    const int status = saveWindowScreenshot(line, window);
    host->onTouchEnd = nullptr;
    Director::getInstance().reset();

    std::string error;
    const std::string path = Replay::NewFilePath(level, replay.seed);
    if (path.empty() || !replay.Save(path, error)) {
        std::cerr << "plimbo: the replay was not saved" << (error.empty() ? "" : ": " + error) << "\n";
    } else {
        std::cerr << "plimbo: replay saved to " << path << " (plimbo sim --replay " << path << ")\n";
    }
    return status;
}

}  // namespace

int runLevel(const PlayOptions& options, const LevelSource& level) {
    return options.headless ? runHeadless(options, level) : runWindow(options, level);
}

}  // namespace app
