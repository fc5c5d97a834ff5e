// Two games at once, one per thread, each with its own services and level
// context: each ends exactly as it ends when played alone, to the byte of
// its result and of every event it emitted. A part of a level kept in a
// static, or an engine service shared between threads, shows here as a
// different board, score or event list (or as a race under the sanitizer).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "game/play/PlaySession.h"
#include "game/services/GameEvents.h"
#include "game/services/GameServices.h"
#include "tests/play/PlayTestLevel.h"

namespace {

struct Game {
    int level = 1;
    uint32_t seed = 1;
    std::vector<std::pair<int, int>> taps;
};

struct Outcome {
    std::string result;               // the sim's JSON, or the error
    std::vector<std::string> events;  // one line per event, frame first
};

class EventLines : public IGameEventSink {
public:
    void onGameEvent(const GameEvent& event) override {
        std::string line = std::to_string(event.frame) + " " + event.type;
        for (const GameEventField& field : event.fields) {
            line += " " + field.key + "=";
            std::visit(
                [&line](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                        line += value;
                    } else {
                        line += std::to_string(value);
                    }
                },
                field.value);
        }
        lines.push_back(std::move(line));
    }
    std::vector<std::string> lines;
};

// One whole game on the calling thread, under services of its own.
Outcome Play(const Game& game) {
    playtest::UseBuiltResources();
    GameServices services;
    const GameServices::Scope scope(services);
    EventLines events;
    services.events().addSink(&events);
    std::string error;
    const std::optional<SessionResult> result =
        PlaySession::Simulate(LevelSource::Shipped(game.level), game.seed, game.taps, error);
    services.events().removeSink(&events);
    return {result ? result->ToJson() : "error: " + error, std::move(events.lines)};
}

// Two different levels and seeds, with taps, played side by side give what
// each gives alone.
TEST(TwoGamesTest, SideBySideGamesEndAsTheyEndAlone) {
    // Six moves and a refused tap; eight moves that make power-ups and fire them.
    const Game first{3, 11, {{5, 0}, {5, 0}, {3, 3}, {4, 0}, {4, 0}, {1, 1}, {1, 0}}};
    const Game second{9, 29, {{0, 0}, {1, 0}, {0, 0}, {2, 0}, {3, 0}, {3, 0}, {0, 0}, {5, 0}}};
    const Outcome firstAlone = Play(first);
    const Outcome secondAlone = Play(second);
    ASSERT_EQ(firstAlone.result.rfind("error", 0), std::string::npos) << firstAlone.result;
    ASSERT_EQ(secondAlone.result.rfind("error", 0), std::string::npos) << secondAlone.result;
    ASSERT_FALSE(firstAlone.events.empty());
    ASSERT_NE(firstAlone.result, secondAlone.result);

    Outcome firstBeside, secondBeside;
    std::thread a([&] { firstBeside = Play(first); });
    std::thread b([&] { secondBeside = Play(second); });
    a.join();
    b.join();

    EXPECT_EQ(firstBeside.result, firstAlone.result);
    EXPECT_EQ(secondBeside.result, secondAlone.result);
    EXPECT_EQ(firstBeside.events, firstAlone.events);
    EXPECT_EQ(secondBeside.events, secondAlone.events);
}

}  // namespace
