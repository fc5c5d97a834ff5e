/*
 * Plays one level, either for a given number of frames without a window or in a window that
 * records touches for a replay. Both ways go through startLevel, which sets up the shared
 * Director, starts a PlayHost and makes its scene the running one. They then run the frames, take
 * the screenshot if asked, and only then reset the Director. The window run writes its replay
 * last, from data gathered before the reset.
 */
#include "app/LevelCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "app/PlayArguments.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/play/PlayHost.h"
#include "game/play/Replay.h"

namespace app {

namespace {

using namespace engine;

constexpr Size kDesign{720, 1280};

int fail(const std::string& message) {
    std::cerr << "plimbo: " << message << "\n";
    return 1;
}

// Without --seed the clock's whole seconds are cut to 32 bits, so the value changes from one
// second to the next. runWindow calls this once and keeps the result, so the game and its replay
// share one seed.
uint32_t seedFor(const CommandLine& line) {
    if (line.seed) return *line.seed;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// The level's scene at frame 0, as headless runs start it.
bool startLevel(const LevelSource& level, uint32_t seed, Ptr<PlayHost>& host) {
    Director& d = Director::getInstance();
    d.setDesignResolutionSize(kDesign, ResolutionPolicy::ShowAll);
    d.setAnimationInterval(1.f / 60.f);
    host = make<PlayHost>();
    std::string error;
    // Start comes before runWithScene, so a level that fails to start puts no scene into the
    // Director.
    if (!host->Start(level, seed, error)) {
        fail(error);
        return false;
    }
    d.runWithScene(PlayHost::CreateScene(host));
    return true;
}

int runHeadless(const CommandLine& line, const LevelSource& level) {
    HeadlessApp headless(kDesign);
    // Has to come before the level starts, so that the game works on settings held in memory.
    SettingsStore::getInstance().openInMemory();
    // The default 720x1440 at scale 0.5 gives 360x720; the offscreen picture below uses the same
    // size.
    const int w = std::max(1, static_cast<int>(std::lround(line.frameSize.width * line.scale)));
    const int h = std::max(1, static_cast<int>(std::lround(line.frameSize.height * line.scale)));
    Director::getInstance().setFrameSize({static_cast<float>(w), static_cast<float>(h)});
    Ptr<PlayHost> host;
    if (!startLevel(level, seedFor(line), host)) return 1;
    headless.step(line.frames);
    int status = 0;
    if (!line.screenshot.empty()) {
        OffscreenRenderer image(w, h);
        image.renderDirector(Director::getInstance());
        if (!image.isValid() || !image.savePng(line.screenshot)) status = fail("cannot write the screenshot " + line.screenshot);
    }
    Director::getInstance().reset();
    return status;
}

int runWindow(const CommandLine& line, const LevelSource& level) {
    SdlAppOptions options;
    options.frameSize = line.frameSize;
    options.scale = line.scale;
    SdlApp window(options);
    std::string error;
    if (!window.open(error)) return fail(error + " (use --headless to run without a window)");

    Replay replay;
    replay.level = level;
    // The replay must find the file from any folder.
    if (!level.file.empty()) {
        std::error_code ec;
        // The error_code form does not throw; on failure the path stays as it was given.
        // Normalizing works on the text alone: "/data/levels/../a.json" becomes "/data/a.json".
        const std::filesystem::path absolute = std::filesystem::absolute(level.file, ec);
        if (!ec) replay.level.file = absolute.lexically_normal().string();
    }
    replay.seed = seedFor(line);
    Ptr<PlayHost> host;
    if (!startLevel(level, replay.seed, host)) return 1;
    // Frames count from the level's first frame, as in a headless run.
    const uint64_t firstFrame = Director::getInstance().getTotalFrames();
    // With firstFrame 10, a touch that ends at total frame 130 is stored as frame 120. The hook
    // refers to the local replay, so it must not outlive this function.
    host->onTouchEnd = [&replay, firstFrame](Vec2 point) {
        replay.inputs.push_back({Director::getInstance().getTotalFrames() - firstFrame, point});
    };
    window.run(static_cast<uint64_t>(line.frames));
    // Read before the reset below, while the Director still holds this run's count.
    replay.frames = Director::getInstance().getTotalFrames() - firstFrame;

    int status = 0;
    if (!line.screenshot.empty() && !window.saveScreenshot(line.screenshot))
        status = fail("cannot write the screenshot " + line.screenshot);
    // Unhooked before the reset, so nothing that happens during the tear-down adds an input.
    host->onTouchEnd = nullptr;
    Director::getInstance().reset();

    const std::string path = Replay::NewFilePath(level, replay.seed);
    // An empty path skips Save. A replay that could not be saved is only reported; the exit status
    // stays that of the screenshot.
    if (path.empty() || !replay.Save(path, error)) {
        std::cerr << "plimbo: the replay was not saved" << (error.empty() ? "" : ": " + error) << "\n";
    } else {
        std::cerr << "plimbo: replay saved to " << path << " (plimbo sim --replay " << path << ")\n";
    }
    return status;
}

}  // namespace

int runLevelCommand(const CommandLine& line) {
    std::string error;
    // The line carries the level as text, so it is turned into a LevelSource here, before either
    // kind of run begins.
    const std::optional<LevelSource> level = parseLevelArgument(line.level, error);
    if (!level) return fail(error);
    return line.headless ? runHeadless(line, *level) : runWindow(line, *level);
}

}  // namespace app
