/*
 * Stamps each event with the engine's frame count and passes it to the sinks in the order they
 * were added. Sinks are borrowed pointers, so each must be removed before it is destroyed.
 */
#include "game/services/GameEvents.h"

#include <algorithm>

#include "engine/core/Director.h"

void GameEvents::addSink(IGameEventSink* sink) {
    if (sink != nullptr && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void GameEvents::removeSink(IGameEventSink* sink) { std::erase(sinks_, sink); }

void GameEvents::emit(std::string type, std::vector<GameEventField> fields) {
    if (sinks_.empty()) return;
    GameEvent event{engine::Director::getInstance().getTotalFrames(), std::move(type), std::move(fields)};
    // A sink may remove itself while it reads.
    const auto sinks = sinks_;
    // A sink removed during this loop still receives this event.
    for (IGameEventSink* sink : sinks) sink->onGameEvent(event);
}

std::string GameEvents::kindName(int kind) const { return kindNamer_ ? kindNamer_(kind) : std::to_string(kind); }
