#pragma once
// The trace of `--trace FILE`: every game event of this thread's services
// as one JSON line, {"frame":F,"type":T,...its fields}, in the order they
// happened, flushed line by line so a crash keeps what led to it. Item
// kinds are written by name. docs/trace.md lists the events.
//
// The writer listens from Open() until it goes.
#include <cstdio>
#include <memory>
#include <string>

#include "game/services/GameEvents.h"

class TraceWriter : public IGameEventSink {
public:
    // Creates (or empties) `path`; none with the reason when it cannot.
    static std::unique_ptr<TraceWriter> Open(const std::string& path, std::string& error);
    ~TraceWriter() override;
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void onGameEvent(const GameEvent& event) override;
    // Stops listening and closes the file; false with the reason when some
    // line could not be written.
    bool Close(std::string& error);

    // One event as its trace line, without the line break.
    static std::string Line(const GameEvent& event);

private:
    TraceWriter() = default;
    void stop();

    std::string path_;
    std::FILE* file_ = nullptr;
    GameEvents* events_ = nullptr;
    std::string error_;
};
