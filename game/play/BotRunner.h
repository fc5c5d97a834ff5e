#pragma once
// Plays a level many times headless with a bot policy and sums up how it
// went. Game i is seeded with seed + i, so a run is repeatable; the bot's
// own choices are seeded the same way and never draw from the game.
#include <cstdint>
#include <string>

#include "game/play/BotPolicy.h"
#include "game/play/LevelSource.h"

struct BotGame {
    bool won = false;
    bool stuck = false;  // no tappable group, or a board that never settled
    int movesLeft = 0;
    int score = 0;
    uint64_t frames = 0;
    int taps = 0;
};

struct BotSummary {
    int games = 0;
    int wins = 0;
    int stuck = 0;
    double movesLeftOnWins = 0;  // summed; see AverageMovesLeftOnWin
    double scores = 0;
    uint64_t frames = 0;
    uint64_t taps = 0;

    void Add(const BotGame& game);
    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
    double AverageMovesLeftOnWin() const { return wins > 0 ? movesLeftOnWins / wins : 0; }
    double AverageScore() const { return games > 0 ? scores / games : 0; }
};

class BotRunner {
public:
    // Taps refused in a row before the bot gives up on a game.
    static constexpr int kMaxRefusedInARow = 20;

    BotRunner(LevelSource level, BotPolicyKind policy) : level_(std::move(level)), policy_(policy) {}

    // One game; false with the reason when the level cannot be played.
    bool PlayOne(uint32_t seed, BotGame& game, std::string& error) const;
    // `games` games from `seed`; false when the level cannot be played.
    bool Play(int games, uint32_t seed, BotSummary& summary, std::string& error) const;

private:
    LevelSource level_;
    BotPolicyKind policy_;
};
