#pragma once
// Keyed callbacks of nodes, called once per frame.
//
// The order within one frame (Director::mainLoopStep) is fixed:
//   1. scheduler callbacks, in the order they were first registered
//      (a flow updater registered before a screen's "onframe" runs first);
//   2. node components;
//   3. actions (ActionManager::update).
//
// Three kinds of callback, each under a key per node:
//   - per frame: called every update with the frame delta;
//   - interval: called at most once per update, when `interval` seconds
//     have gathered since the last call, with that gathered time; the
//     overshoot carries into the next interval (never more than one
//     interval, so a long frame does not queue a burst);
//   - once: called on the first update at which `delay` seconds have
//     gathered, then removed; delay 0 runs on the next update, never
//     inside the call that registered it.
// Registering a key that exists replaces its callback and timing but keeps
// its place in the order. A callback registered during an update first
// runs in the next update; one removed during an update does not run
// after its removal. The scheduler holds the node, so a scheduled node
// stays alive until it is unscheduled (or cleaned up).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // This thread's: every thread runs an engine of its own.
    static Scheduler& getInstance();

    // interval 0: every frame.
    void schedule(Node* target, const std::string& key, Callback fn, float interval = 0.f);
    void scheduleOnce(Node* target, const std::string& key, Callback fn, float delay);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    int countCallbacks() const;

    // Runs the callbacks that are due (negative dt counts as 0).
    void update(float dt);

    // Drops every callback (tests, scene teardown).
    void reset();

private:
    Scheduler() = default;

    enum class Kind { EveryFrame, Interval, Once };
    struct Entry {
        Ptr<Node> target;
        std::string key;
        Callback fn;
        Kind kind = Kind::EveryFrame;
        float period = 0.f;      // interval or delay
        double gathered = 0;     // time since the last call (or registration)
        uint64_t firstTick = 0;  // the update at which it may first run
        bool removed = false;
    };

    void add(Node* target, const std::string& key, Callback fn, Kind kind, float period);
    // Index of the live entry, or entries_.size() when there is none.
    size_t indexOf(const Node* target, const std::string& key) const;
    void remove(Entry& e);
    void sweep();

    std::vector<Entry> entries_;
    uint64_t tick_ = 0;  // counts updates
    int updating_ = 0;
    bool needsSweep_ = false;
    uint64_t resets_ = 0;
};

}  // namespace engine
