#pragma once
// One channel (an axis, an angle) of a relative action such as MoveBy.
// The channel writes base + offset(t) so a lone action ends exactly on
// start + delta; when something else wrote the channel since our last write
// (another MoveBy with a different easing, game code), it rebases on the new
// value, so concurrent relative actions add up instead of overwriting.
namespace engine {

class RelativeTrack {
public:
    void start(float current) {
        base_ = current;
        lastOffset_ = 0.f;
        lastWritten_ = current;
    }

    float next(float current, float offset) {
        if (current != lastWritten_) base_ = current - lastOffset_;
        lastOffset_ = offset;
        lastWritten_ = base_ + offset;
        return lastWritten_;
    }

private:
    float base_ = 0.f;
    float lastOffset_ = 0.f;
    float lastWritten_ = 0.f;
};

}  // namespace engine
