#include "game/play/LevelSource.h"

std::string LevelSource::Describe() const {
    return file.empty() ? "level " + std::to_string(number) : "level file " + file;
}
