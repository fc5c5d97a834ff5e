#pragma once
// How the headless bot chooses its next tap. It draws from its own
// generator, never from the game's: a bot run with the largest-group policy
// is the same game the same taps would give a player.
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

class Grid;

enum class BotPolicyKind { Largest, Random };

// "largest" or "random"; none for anything else.
std::optional<BotPolicyKind> ParseBotPolicy(std::string_view name);

struct BotTap {
    int x = 0;
    int y = 0;
};

class BotPolicy {
public:
    BotPolicy(BotPolicyKind kind, uint32_t seed) : kind_(kind), random_(seed) {}

    // A cell of a group that does something when tapped (two or more cubes,
    // or power-ups): the largest group (first in walk order on a tie) or one
    // at random. None when the board offers no such group.
    std::optional<BotTap> Choose(Grid& grid);

private:
    BotPolicyKind kind_;
    std::mt19937 random_;
};
