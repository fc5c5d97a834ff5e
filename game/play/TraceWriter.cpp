/*
 * Turns game events into JSON lines in a file. Open registers the writer as a sink of the current
 * services' events, onGameEvent writes one line per event, and Close or the destructor unregisters
 * it. The first failed write is kept in error_, which stops later lines and is reported by Close.
 */
#include "game/play/TraceWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <cstring>
#include <type_traits>

#include "game/board/ItemType.h"
#include "game/play/ItemTypeName.h"
#include "game/services/GameServices.h"

std::unique_ptr<TraceWriter> TraceWriter::Open(const std::string& path, std::string& error) {
    std::unique_ptr<TraceWriter> writer(new TraceWriter());
    writer->path_ = path;
    writer->file_ = std::fopen(path.c_str(), "wb");
    if (!writer->file_) {
        error = "cannot write the trace " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // Kept so that stop() unregisters from this same object without asking for the current
    // services again. When the file cannot be opened it stays null, and the destructor then has
    // nothing to unregister.
    writer->events_ = &GameServices::current().events();
    writer->events_->setKindNamer([](int kind) { return std::string(ItemTypeName(static_cast<ItemType>(kind))); });
    writer->events_->addSink(writer.get());
    return writer;
}

TraceWriter::~TraceWriter() {
    stop();
    if (file_) std::fclose(file_);
}

void TraceWriter::stop() {
    // Makes a second call harmless: after Close has run, the destructor calls stop() again.
    if (!events_) return;
    events_->removeSink(this);
    events_->setKindNamer(nullptr);
    events_ = nullptr;
}

std::string TraceWriter::Line(const GameEvent& event) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("frame");
    w.Uint64(event.frame);
    w.Key("type");
    w.String(event.type.c_str(), static_cast<rapidjson::SizeType>(event.type.size()));
    for (const GameEventField& field : event.fields) {
        w.Key(field.key.c_str(), static_cast<rapidjson::SizeType>(field.key.size()));
        // The visitor picks the JSON type from the type the field holds, so an int64_t 3 is
        // written as a number and a bool as true or false.
        std::visit(
            [&w](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The branches must be chosen at compile time: value.c_str() in the last one would
                // not compile for a number.
                if constexpr (std::is_same_v<T, int64_t>)
                    w.Int64(value);
                else if constexpr (std::is_same_v<T, double>)
                    w.Double(value);
                else if constexpr (std::is_same_v<T, bool>)
                    w.Bool(value);
                else
                    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
            },
            field.value);
    }
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void TraceWriter::onGameEvent(const GameEvent& event) {
    if (!file_ || !error_.empty()) return;
    const std::string line = Line(event) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
        error_ = "cannot write the trace " + path_ + ": " + std::strerror(errno);
}

bool TraceWriter::Close(std::string& error) {
    stop();
    // A close error is recorded only when no write failed earlier, so the first reason is the one
    // reported.
    if (file_ && std::fclose(file_) != 0 && error_.empty()) error_ = "cannot write the trace " + path_;
    file_ = nullptr;
    error = error_;
    return error_.empty();
}
