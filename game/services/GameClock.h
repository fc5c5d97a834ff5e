#pragma once
// Wall-clock time for the meta-game (life refill, daily bonus, rate
// prompt), as seconds since the epoch. It is a service so that tests,
// replays and `sim` pin it: a run with lives plays the same a year later.
// Game logic inside a level never reads it; it uses frames.
#include <cstdint>

class GameClock {
public:
    virtual ~GameClock() = default;
    virtual int64_t now() const = 0;
};

// The machine's clock (the window program).
class SystemClock final : public GameClock {
public:
    int64_t now() const override;
};

// A clock that stands still until it is set or advanced (tests, replays,
// `sim --clock SECONDS`).
class SetClock final : public GameClock {
public:
    explicit SetClock(int64_t seconds = 0) : seconds_(seconds) {}
    int64_t now() const override { return seconds_; }
    void set(int64_t seconds) { seconds_ = seconds; }
    void advance(int64_t seconds) { seconds_ += seconds; }

private:
    int64_t seconds_;
};
