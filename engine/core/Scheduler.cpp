#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Gathered float deltas fall a hair short of round periods (six 1/60 s
// frames against 0.1 s); within this the period counts as reached.
constexpr double kTimeEpsilon = 1e-5;

float validDelta(float dt) {
    return dt > 0.f ? dt : 0.f;  // false for NaN too
}

}  // namespace

Scheduler& Scheduler::getInstance() {
    // One per thread, so games on two threads never share a callback.
    thread_local Scheduler instance;
    return instance;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback fn, float interval) {
    interval = validDelta(interval);
    add(target, key, std::move(fn), interval > 0.f ? Kind::Interval : Kind::EveryFrame, interval);
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, Callback fn, float delay) {
    add(target, key, std::move(fn), Kind::Once, validDelta(delay));
}

void Scheduler::add(Node* target, const std::string& key, Callback fn, Kind kind, float period) {
    if (!target || !fn) {
        logLine("Scheduler: callback \"" + key + "\" without a node or a function ignored");
        return;
    }
    size_t index = indexOf(target, key);
    if (index == entries_.size()) {
        entries_.push_back({});
        entries_.back().target = Ptr<Node>(target);
        entries_.back().key = key;
    }
    Entry* e = &entries_[index];
    e->fn = std::move(fn);
    e->kind = kind;
    e->period = period;
    e->gathered = 0;
    e->firstTick = tick_ + 1;
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    size_t index = indexOf(target, key);
    if (index < entries_.size()) remove(entries_[index]);
}

void Scheduler::unscheduleAll(const Node* target) {
    ++updating_;  // one sweep at the end
    for (Entry& e : entries_) {
        if (!e.removed && e.target.get() == target) remove(e);
    }
    --updating_;
    if (!updating_ && needsSweep_) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return indexOf(target, key) < entries_.size();
}

int Scheduler::countCallbacks() const {
    int count = 0;
    for (const Entry& e : entries_) {
        if (!e.removed) ++count;
    }
    return count;
}

void Scheduler::update(float dt) {
    dt = validDelta(dt);
    ++tick_;
    ++updating_;
    const uint64_t resets = resets_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size() && resets == resets_; ++i) {
        Entry& e = entries_[i];
        if (e.removed || e.firstTick > tick_) continue;
        e.gathered += dt;
        float arg = dt;
        if (e.kind == Kind::Interval) {
            if (e.gathered + kTimeEpsilon < e.period) continue;
            arg = static_cast<float>(e.gathered);
            e.gathered = std::max(0.0, e.gathered - e.period);
            if (e.gathered >= e.period) e.gathered = std::fmod(e.gathered, static_cast<double>(e.period));
        } else if (e.kind == Kind::Once) {
            if (e.gathered + kTimeEpsilon < e.period) continue;
            arg = static_cast<float>(e.gathered);
        } else {
            e.gathered = 0;
        }
        // Local copies: the callback may replace or remove its own entry,
        // or register others (which may move the entries).
        Callback fn = e.fn;
        Ptr<Node> keep = e.target;
        if (e.kind == Kind::Once) remove(e);
        fn(arg);
    }
    --updating_;
    if (!updating_ && needsSweep_) sweep();
}

void Scheduler::reset() {
    std::vector<Entry> dropped;
    dropped.swap(entries_);
    needsSweep_ = false;
    ++resets_;
    // `dropped` releases nodes and captures here, with the scheduler empty.
}

size_t Scheduler::indexOf(const Node* target, const std::string& key) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.removed && e.target.get() == target && e.key == key) return i;
    }
    return entries_.size();
}

void Scheduler::remove(Entry& e) {
    e.removed = true;
    needsSweep_ = true;
    if (!updating_) sweep();
}

void Scheduler::sweep() {
    needsSweep_ = false;
    std::vector<Entry> removed;
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& e : entries_) (e.removed ? removed : kept).push_back(std::move(e));
    entries_.swap(kept);
    // `removed` frees captures and nodes only now: a destructor may call
    // back into the scheduler.
}

}  // namespace engine
