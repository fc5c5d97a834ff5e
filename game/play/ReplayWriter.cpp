/*
 * Writes a game to a replay file while it is being played. Open writes the header, Attach makes
 * the writer the dispatcher's recorder, each onInput adds a line, and Close adds the end line. The
 * first failed write is kept in error_, which stops later lines and becomes the result of Close.
 */
#include "game/play/ReplayWriter.h"

#include <cerrno>
#include <cstring>

#include "engine/core/InputDispatcher.h"

std::unique_ptr<ReplayWriter> ReplayWriter::Open(const std::string& path, const LevelSource& level, uint32_t seed,
                                                 uint64_t firstFrame, std::string& error, int64_t clock,
                                                 int preLevelItems) {
    std::unique_ptr<ReplayWriter> writer(new ReplayWriter());
    writer->path_ = path;
    writer->firstFrame_ = firstFrame;
    writer->file_ = std::fopen(path.c_str(), "wb");
    if (!writer->file_) {
        error = "cannot write the replay " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    Replay header;
    header.level = level;
    header.seed = seed;
    header.clock = clock;
    header.preLevelItems = preLevelItems;
    writer->write(header.HeaderLine());
    if (!writer->error_.empty()) {
        error = writer->error_;
        return nullptr;
    }
    return writer;
}

ReplayWriter::~ReplayWriter() {
    // Detaching comes first so that the dispatcher is not left with a pointer to a destroyed
    // recorder.
    detach();
    if (file_) std::fclose(file_);
}

void ReplayWriter::Attach(engine::InputDispatcher& dispatcher) {
    detach();
    dispatcher_ = &dispatcher;
    dispatcher.setRecorder(this);
}

void ReplayWriter::detach() {
    // Clears the slot only while it still holds this writer, so a recorder set later stays in
    // place.
    if (dispatcher_ && dispatcher_->getRecorder() == this) dispatcher_->setRecorder(nullptr);
    dispatcher_ = nullptr;
}

void ReplayWriter::onInput(uint64_t frame, const engine::InputEvent& input) {
    // Inputs before the level's first frame belong to no frame of it.
    const uint64_t at = frame > firstFrame_ ? frame - firstFrame_ : 0;
    // With firstFrame_ 50, engine frame 168 is written as 118; frame 40 becomes 0 instead of
    // wrapping around as an unsigned difference.
    write(Replay::InputLine({at, input}));
}

void ReplayWriter::write(const std::string& line) {
    if (!file_ || !error_.empty()) return;
    // Flushed per line: what the game did is on disk before it goes on.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
        error_ = "cannot write the replay " + path_ + ": " + std::strerror(errno);
}

bool ReplayWriter::Close(uint64_t frame, std::string& error) {
    detach();
    write(Replay::EndLine(frame > firstFrame_ ? frame - firstFrame_ : 0));
    if (file_ && std::fclose(file_) != 0 && error_.empty()) error_ = "cannot write the replay " + path_;
    // Cleared even when fclose fails, because the stream may not be closed again by the
    // destructor.
    file_ = nullptr;
    error = error_;
    return error_.empty();
}
