#pragma once
// The cadence of the board's slow periodic checks (hints, duck rescue, ufo
// driver): they sit out every frame whose number is a multiple of 20. The
// frames they skip decide when a stuck board is shuffled and when ducks
// leave, so every such check asks here rather than counting for itself.
#include <cstdint>

class SlowCheckTime {
public:
    static constexpr int32_t kSkippedFrameInterval = 20;

    // True on the frames the slow checks skip.
    static bool ShouldPass();
    static bool ShouldPass(int32_t frame) { return frame % kSkippedFrameInterval == 0; }
};
