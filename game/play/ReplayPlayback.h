#pragma once
// Plays a replay into a running level: at the start of every frame it
// delivers the inputs recorded for that frame through the InputDispatcher,
// where a window delivers its own. After the last input and the recorded
// end it lets the board settle and the end-of-level sequence run, exactly
// as a headless session finishes, so the window and `plimbo sim` end a
// replay on the same frame.
//
// Frame starts come from the back end (HeadlessApp or SdlApp onFrameStart);
// OnFrameStart answers false when the replay is over, before that frame.
#include <cstdint>
#include <functional>

#include "engine/core/InputEvent.h"
#include "game/play/Replay.h"

class PlayHost;

class ReplayPlayback {
public:
    using Deliver = std::function<void(const engine::InputEvent&)>;

    // `firstFrame`: the engine's frame counter at the level's first frame.
    // `deliver` defaults to the Director's dispatcher.
    ReplayPlayback(const Replay& replay, const PlayHost& host, uint64_t firstFrame, Deliver deliver = {});

    // Call at every frame start; false: the replay is over, run no more.
    bool OnFrameStart();
    bool IsOver() const { return phase_ == Phase::Over; }

private:
    enum class Phase { Inputs, Settle, EndSequence, Over };

    uint64_t frame() const;
    bool endSequenceStep();

    const Replay& replay_;
    const PlayHost& host_;
    uint64_t firstFrame_;
    Deliver deliver_;
    size_t next_ = 0;
    Phase phase_ = Phase::Inputs;
    int quietInARow_ = 0;
    int settleFrames_ = 0;
    int endFrames_ = 0;
};
