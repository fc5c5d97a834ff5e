/*
 * Chooses between number and path by one test, whether file is empty, so messages and reading
 * agree on the source.
 */
#include "game/play/LevelSource.h"

#include "game/level/LevelDataMetaSerializer.h"

std::string LevelSource::Describe() const {
    return file.empty() ? "level " + std::to_string(number) : "level file " + file;
}

LevelReadResult LevelSource::Read() const {
    return file.empty() ? LevelDataMetaSerializer::ReadLevel(number) : LevelDataMetaSerializer::ReadFile(file);
}

std::string LevelSource::CannotPlay(const std::string& why) const {
    // An empty why leaves out the colon.
    if (why.empty()) return "cannot play " + Describe();
    return "cannot play " + Describe() + (why.find('\n') == std::string::npos ? ": " : ":\n") + why;
}
