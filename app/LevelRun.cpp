#include "app/LevelRun.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "app/CommandRun.h"
#include "app/WindowSound.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/play/PlayHost.h"
#include "game/play/Replay.h"
#include "game/play/ReplayPlayback.h"
#include "game/play/ReplayWriter.h"
#include "game/play/TraceWriter.h"
#include "game/services/GameClock.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"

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

// What the clear and fail dialogs write, until they exist, then the whole
// profile. Level files played from disk are not the map's levels and
// change no progress. Answers whether the level had ended.
bool recordOutcome(GameManager& profile, const LevelSource& level, const PlayHost& host) {
    const PlayHost::State state = host.get_State();
    if (level.file.empty()) {
        if (state == PlayHost::State::Won) profile.levelCleared(level.number, host.get_StarsShown());
        if (state == PlayHost::State::OutOfMoves) profile.levelFailed();
    }
    if (!profile.save()) std::cerr << "plimbo: the profile was not saved\n";
    return state != PlayHost::State::Playing;
}

int runHeadless(const PlayOptions& line, const LevelSource& level) {
    Ptr<PlayHost> host;
    return runHeadlessFrames(line, [&] {
        SettingsStore::getInstance().openInMemory();
        return startLevel(level, seedFor(line), host);
    });
}

// The replay must find a level file from any folder.
LevelSource absoluteSource(const LevelSource& level) {
    LevelSource source = level;
    if (!level.file.empty()) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(level.file, ec);
        if (!ec) source.file = absolute.lexically_normal().string();
    }
    return source;
}

// The game is recorded as it is played: the replay survives a crash.
std::unique_ptr<ReplayWriter> startRecording(const LevelSource& level, uint32_t seed, uint64_t firstFrame,
                                             int64_t clock, int preLevelItems) {
    std::string error;
    const std::string path = Replay::NewFilePath(level, seed);
    std::unique_ptr<ReplayWriter> writer =
        path.empty() ? nullptr
                     : ReplayWriter::Open(path, absoluteSource(level), seed, firstFrame, error, clock, preLevelItems);
    if (!writer) {
        std::cerr << "plimbo: this game is not recorded" << (error.empty() ? "" : ": " + error) << "\n";
        return nullptr;
    }
    writer->Attach(Director::getInstance().getInputDispatcher());
    return writer;
}

void stopRecording(ReplayWriter* writer) {
    if (!writer) return;
    std::string error;
    if (writer->Close(Director::getInstance().getTotalFrames(), error))
        std::cerr << "plimbo: replay saved to " << writer->path() << " (plimbo sim --replay " << writer->path()
                  << ")\n";
    else
        std::cerr << "plimbo: the replay was not saved completely: " << error << "\n";
}

int runWindow(const PlayOptions& line, const LevelSource& level) {
    SdlApp window(windowOptions(line));
    if (!openWindow(window)) return 1;
    const WindowSound sound;

    const uint32_t seed = seedFor(line);
    GameManager& profile = GameManager::getInstance();
    const int64_t startClock = profile.get_Clock().now();
    const int preLevelItems = profile.get_PreLevelSelection();
    Ptr<PlayHost> host;
    if (!startLevel(level, seed, host)) return 1;
    // Frames count from the level's first frame, as in a headless run.
    std::unique_ptr<ReplayWriter> writer =
        startRecording(level, seed, Director::getInstance().getTotalFrames(), startClock, preLevelItems);
    // The outcome is saved the moment the level ends, and everything when
    // the window goes to the background or closes: a crash loses no progress.
    bool ended = false;
    window.onFrameStart = [&] {
        if (!ended && host->get_State() != PlayHost::State::Playing) ended = recordOutcome(profile, level, *host);
        return true;
    };
    window.onEnterBackground = [&profile] {
        profile.save();
        SoundManager::pauseBgMusic();
    };
    window.onEnterForeground = [] { SoundManager::resumeBgMusic(); };
    window.run(static_cast<uint64_t>(line.frames));
    window.onFrameStart = nullptr;
    window.onEnterBackground = nullptr;
    window.onEnterForeground = nullptr;

    const int status = saveWindowScreenshot(line, window);
    stopRecording(writer.get());
    if (!ended) recordOutcome(profile, level, *host);
    Director::getInstance().reset();
    return status;
}

// A recorded game in the window: its inputs arrive at the frames they were
// recorded at, the window's own input goes nowhere.
int runReplayWindow(const PlayOptions& line) {
    std::string error;
    const std::optional<Replay> replay = Replay::Load(line.replay, error);
    if (!replay) return fail(error);
    for (const std::string& warning : replay->warnings) std::cerr << "plimbo: warning: " << warning << "\n";

    SdlAppOptions options = windowOptions(line);
    options.passInput = false;
    SdlApp window(options);
    if (!openWindow(window)) return 1;
    // The recorded clock and pre-level choice, on a fresh profile.
    GameServices::current().setClock(std::make_unique<SetClock>(replay->clock));
    GameManager::getInstance().set_PreLevelSelection(replay->preLevelItems);
    Ptr<PlayHost> host;
    if (!startLevel(replay->level, replay->seed, host)) return 1;
    ReplayPlayback playback(*replay, *host, Director::getInstance().getTotalFrames());
    window.onFrameStart = [&playback] { return playback.OnFrameStart(); };
    window.run(static_cast<uint64_t>(line.frames));
    window.onFrameStart = nullptr;

    const int status = saveWindowScreenshot(line, window);
    Director::getInstance().reset();
    return status;
}

// --trace FILE: the game's events from the level's build to its tear-down.
int withTrace(const PlayOptions& options, const std::function<int()>& run) {
    if (options.trace.empty()) return run();
    std::string error;
    std::unique_ptr<TraceWriter> trace = TraceWriter::Open(options.trace, error);
    if (!trace) return fail(error);
    const int status = run();
    if (!trace->Close(error)) return fail(error);
    return status;
}

}  // namespace

int runReplay(const PlayOptions& options) {
    return withTrace(options, [&] { return runReplayWindow(options); });
}

int runLevel(const PlayOptions& options, const LevelSource& level) {
    // A level that cannot be played is refused before a window opens.
    if (const LevelReadResult read = level.Read(); !read.IsBuildable())
        return fail(level.CannotPlay(read.ProblemsText()));
    return withTrace(options,
                     [&] { return options.headless ? runHeadless(options, level) : runWindow(options, level); });
}

}  // namespace app
