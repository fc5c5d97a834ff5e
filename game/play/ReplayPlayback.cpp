/*
 * Feeds recorded inputs back at their frames, then waits for the board to settle and for a decided
 * level's end sequence to finish. Each OnFrameStart call moves the phase forward or leaves it, and
 * one call can pass from Inputs straight to Over. The replay and the host are held by reference,
 * so both must outlive the playback.
 */
#include "game/play/ReplayPlayback.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "game/play/PlayHost.h"
#include "game/play/PlaySession.h"

ReplayPlayback::ReplayPlayback(const Replay& replay, const PlayHost& host, uint64_t firstFrame, Deliver deliver)
    : replay_(replay), host_(host), firstFrame_(firstFrame), deliver_(std::move(deliver)) {
    if (!deliver_)
        deliver_ = [](const engine::InputEvent& input) {
            engine::Director::getInstance().getInputDispatcher().dispatch(input);
        };
}

uint64_t ReplayPlayback::frame() const { return engine::Director::getInstance().getTotalFrames() - firstFrame_; }

bool ReplayPlayback::OnFrameStart() {
    switch (phase_) {
        case Phase::Inputs: {
            const uint64_t now = frame();
            bool delivered = false;
            // Inputs must be in frame order, since the loop stops at the first later one. With
            // inputs at 118, 118 and 300, the call at frame 118 delivers two.
            while (next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= now) {
                deliver_(replay_.inputs[next_++].input);
                delivered = true;
            }
            if (next_ < replay_.inputs.size() || now < replay_.LastFrame()) return true;
            // A touch always gets its frames; a board already still gets
            // none, so a replay ends on the frame it was recorded to.
            phase_ = Phase::Settle;
            if (delivered || !host_.IsBoardQuiet()) return true;
            phase_ = Phase::EndSequence;
            return endSequenceStep();
        }
        case Phase::Settle:
            // The frame before this one has run: was it quiet?
            quietInARow_ = host_.IsBoardQuiet() ? quietInARow_ + 1 : 0;
            // One busy frame resets the quiet count; the second limit ends the wait on a board
            // that never rests.
            if (quietInARow_ < PlaySession::kQuietFramesToSettle && ++settleFrames_ < PlaySession::kMaxSettleFrames)
                return true;
            phase_ = Phase::EndSequence;
            return endSequenceStep();
        case Phase::EndSequence: return endSequenceStep();
        case Phase::Over: break;
    }
    return false;
}

bool ReplayPlayback::endSequenceStep() {
    // An undecided level has no sequence to wait for and ends at once.
    if (host_.IsLevelDecided() && !host_.IsEndSequenceFinished() && endFrames_++ < PlaySession::kMaxEndFrames)
        return true;
    phase_ = Phase::Over;
    return false;
}
