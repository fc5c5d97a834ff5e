#pragma once
// Records a game as it goes: sits at the InputDispatcher as its recorder
// and appends one replay line per input, flushed at once, so a game that
// crashes or is killed leaves a replay that plays up to there. Close()
// writes the end line with the frames the game ran.
//
// Frames are counted from `firstFrame` (the level's first frame), as
// playback counts them. The writer leaves the dispatcher when it goes.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/InputEvent.h"
#include "game/play/Replay.h"

namespace engine {
class InputDispatcher;
}

class ReplayWriter : public engine::IInputRecorder {
public:
    // Creates (or empties) `path` and writes the header of a game of
    // `level` with `seed`; none with the reason when the file cannot be
    // written.
    // `clock` and `preLevelItems` are the wall clock and the pre-level
    // choice the game started with.
    static std::unique_ptr<ReplayWriter> Open(const std::string& path, const LevelSource& level, uint32_t seed,
                                              uint64_t firstFrame, std::string& error, int64_t clock = 0,
                                              int preLevelItems = 0);
    ~ReplayWriter() override;
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Records every input that enters `dispatcher` from now on.
    void Attach(engine::InputDispatcher& dispatcher);
    void onInput(uint64_t frame, const engine::InputEvent& input) override;
    // Stops recording, writes the end line at `frame` (the engine's frame
    // counter) and closes the file; false with the reason when some line
    // could not be written.
    bool Close(uint64_t frame, std::string& error);

    const std::string& path() const { return path_; }

private:
    ReplayWriter() = default;
    void write(const std::string& line);
    void detach();

    std::string path_;
    std::FILE* file_ = nullptr;
    uint64_t firstFrame_ = 0;
    engine::InputDispatcher* dispatcher_ = nullptr;
    std::string error_;  // the first failed write
};
