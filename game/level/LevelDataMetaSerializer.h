#pragma once
// Reads a level file ("level/%04d", JSON without extension) into a
// LevelMetaData record with the defaults filled in. The record copies the
// file; it does not interpret it, but every problem found on the way is
// reported with its key path, so that a broken file is refused with a clear
// message instead of building a board that reads outside its arrays.
//
// Never throws and never trusts the text: any bytes give a result.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/level/LevelReadResult.h"

class LevelDataMetaSerializer {
public:
    // Larger texts and deeper nesting are refused before parsing (level
    // files are a few kilobytes and six levels deep).
    static constexpr std::size_t MaxTextSize = 1u << 20;
    static constexpr int MaxNestingDepth = 32;

    // The record of a buildable level, or none (problems go to the debug log).
    static std::unique_ptr<LevelMetaData> DeserializeLevelData(int levelNo);

    // "level/0007" for 7; wider numbers keep all their digits.
    static std::string LevelFileName(int levelNo);

    // Through the engine's search paths. A level beyond the shipped ones
    // names the shipped range.
    static LevelReadResult ReadLevel(int levelNo);
    static LevelReadResult ReadResource(const std::string& name);
    // Levels 1..N are shipped (level/0001 onwards without a gap); 0 when none.
    static int ShippedLevelCount();
    // A level file on disk, as a level designer names it. Only a regular
    // file is opened (a named pipe would block the reader for ever), and its
    // real size is told before anything is read.
    static LevelReadResult ReadFile(const std::string& path);
    // A text already in memory; displayName names it in the problems.
    static LevelReadResult ReadText(std::string_view text, const std::string& displayName);

private:
    static std::string TooLarge(std::uintmax_t bytes);
};
