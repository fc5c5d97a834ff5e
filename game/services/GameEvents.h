#pragma once
// The seam where the game says what happened: taps taken and refused,
// explosions, score, goals, flights, sounds, dialogs, host calls. Emitters
// describe an event once; sinks (the trace file of `plimbo sim --trace`,
// timing tests) read it. An event with no sink costs one branch: emitters
// ask active() before they build one.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct GameEventField {
    std::string key;
    std::variant<int64_t, double, std::string, bool> value;
};

struct GameEvent {
    uint64_t frame = 0;  // the engine's frame counter when it happened
    std::string type;
    std::vector<GameEventField> fields;
};

class IGameEventSink {
public:
    virtual ~IGameEventSink() = default;
    virtual void onGameEvent(const GameEvent& event) = 0;
};

class GameEvents {
public:
    void addSink(IGameEventSink* sink);
    void removeSink(IGameEventSink* sink);
    bool active() const { return !sinks_.empty(); }
    // Stamps the current frame and hands the event to every sink.
    void emit(std::string type, std::vector<GameEventField> fields = {});

    // Item kinds reach this layer as numbers; the layer that knows their
    // names installs a namer (the trace does). Without one the number is
    // the name.
    using KindNamer = std::function<std::string(int kind)>;
    void setKindNamer(KindNamer namer) { kindNamer_ = std::move(namer); }
    std::string kindName(int kind) const;

private:
    std::vector<IGameEventSink*> sinks_;
    KindNamer kindNamer_;
};
