/*
 * Reads level JSON into a LevelMetaData record and gathers what is wrong with it as a list of
 * problems. Files on disk, resources and level numbers all end in ReadText, which bounds size and
 * nesting, parses, warns of duplicate keys, fills the record through RecordReader and then runs
 * LevelValidator on it. One LevelProblemList is passed through these steps, so a single read can
 * report many problems. Failures before the record exists return a result without data; later ones
 * return the record together with its problems.
 */
#include "game/level/LevelDataMetaSerializer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "game/level/LevelJsonReader.h"
#include "game/level/LevelValidator.h"

namespace {

// The warning in ReadGoals spells this limit out as "three", so the two have to change together.
constexpr std::size_t kMaxGoals = 3;

struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

TextPosition PositionOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    TextPosition position;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

std::string At(TextPosition position) {
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column);
}

// Offset of the first bracket that opens more than maxDepth levels, or npos.
// The parsed document is freed recursively, so depth must be bounded before
// parsing, not only the parse itself.
std::size_t FindTooDeepNesting(std::string_view text, int maxDepth) {
    // This is a plain bracket count, not a parse: it does not check that brackets pair up by kind,
    // which is left to the parser. Brackets inside strings must not count, hence inString.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string and
            // turn the rest of its text into structure.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before the test, so exactly maxDepth levels pass: with maxDepth
            // 2, "[[" is accepted and "[[[" returns offset 2.
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            // Held at zero so that stray closing brackets cannot build up credit that would let
            // later openings go deeper than the limit unnoticed.
            depth = std::max(0, depth - 1);
        }
    }
    return std::string_view::npos;
}

// The reader takes the first of two equal keys; a designer who wrote one
// twice (an edit pasted over an old line) must hear which one counts.
void WarnDuplicateKeys(const rapidjson::Value& value, const std::string& path, LevelProblemList& problems) {
    // Recursion is bounded here because ReadText has already refused text nested deeper than
    // MaxNestingDepth. A repeated key is reported but its value is not walked, since that value is
    // never read.
    if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
            WarnDuplicateKeys(value[i], LevelJsonReader::Element(path, i), problems);
        return;
    }
    if (!value.IsObject()) return;
    // The views point into the parsed document's own strings, which stay in place during the walk.
    // A new set is made for each object, so the same key in two sibling objects is no duplicate.
    std::set<std::string_view> seen;
    for (const auto& member : value.GetObject()) {
        const std::string_view key(member.name.GetString(), member.name.GetStringLength());
        const std::string memberPath = LevelJsonReader::Member(path, key);
        if (!seen.insert(key).second)
            problems.Warning(memberPath, "the key is given twice; the first one is used");
        else
            WarnDuplicateKeys(member.value, memberPath, problems);
    }
}

LevelReadResult SingleError(const std::string& file, std::string message) {
    LevelProblemList problems(file);
    problems.Error("", std::move(message));
    LevelReadResult result;
    result.problems = problems.TakeProblems();
    return result;
}

// Copies a parsed root object into a LevelMetaData field by field. It keeps going after a bad
// element, so one pass can report several problems. Whether the values make sense together is left
// to the LevelValidator call that follows in ReadText.
class RecordReader {
public:
    // json_ and this class report into the same list, so their problems come out in reading order.
    // The list is held by reference and must outlive the reader.
    explicit RecordReader(LevelProblemList& problems) : json_(problems), problems_(problems) {}

    void Read(const rapidjson::Value& root, LevelMetaData& level) {
        level.name = json_.String(root, "_Name", level.name, "");
        level.width = json_.Int(root, "_Width", 0, "");
        level.height = json_.Int(root, "_Height", 0, "");
        level.moveCount = json_.Int(root, "_MoveCount", 0, "");
        ReadGoals(root, level);
        ReadCells(root, level);
        ReadGroups(root, level);
        level.stars = json_.IntList(root, "_Stars", "");
        // Without a "_Tutorial" object the tutorial fields keep the values the record was made
        // with.
        if (const rapidjson::Value* tutorial = json_.Object(root, "_Tutorial", "")) {
            level.tutorialLevel = json_.Int(*tutorial, "_Level", 0, "_Tutorial");
            level.tutorialHighlights = json_.IntList(*tutorial, "_Highlights", "_Tutorial");
            level.tutorialText = json_.String(*tutorial, "_Text", "", "_Tutorial");
        }
        // The flag records that the array was there at all, so an empty array can be told from a
        // missing one.
        level.hasPotionColorData = json_.Array(root, "_PotionColorData", "") != nullptr;
        if (level.hasPotionColorData) level.potionColorData = json_.IntList(root, "_PotionColorData", "");
    }

private:
    void ReadGoals(const rapidjson::Value& root, LevelMetaData& level) {
        const rapidjson::Value* list = json_.Array(root, "_GoalList", "");
        if (list == nullptr) return;
        const std::size_t count = std::min<std::size_t>(list->Size(), kMaxGoals);
        if (list->Size() > kMaxGoals) {
            problems_.Warning("_GoalList",
                              "has " + std::to_string(list->Size()) + " goals; only the first three are read");
        }
        // Sized before the loop so that a goal keeps its index from the file. If the second of
        // three is not an object, goals[1] stays at its defaults and goals[2] is still read; if it
        // is null, both stay at their defaults.
        level.goals.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const rapidjson::Value& element = (*list)[static_cast<rapidjson::SizeType>(i)];
            const std::string path = LevelJsonReader::Element("_GoalList", i);
            if (StopsAtNull(element, path, "goals")) break;
            if (!json_.IsObjectElement(element, path)) continue;
            level.goals[i].name = json_.String(element, "_Name", "", path);
            level.goals[i].count = json_.Int(element, "_Count", 0, path);
        }
    }

    void ReadCells(const rapidjson::Value& root, LevelMetaData& level) {
        const rapidjson::Value* list = json_.Array(root, "_CellList", "");
        if (list == nullptr) return;
        // A cell's index is its place in the file's list, so a bad element must leave a default
        // cell behind rather than move the later ones up. After a null the remaining cells also
        // exist, with their defaults.
        level.cells.resize(list->Size());
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const rapidjson::Value& element = (*list)[i];
            const std::string path = LevelJsonReader::Element("_CellList", i);
            if (StopsAtNull(element, path, "cells")) break;
            if (!json_.IsObjectElement(element, path)) continue;
            CellMetaData& cell = level.cells[i];
            if (const rapidjson::Value* tiled = json_.Object(element, "_TiledObject", path)) {
                ReadTiledObject(*tiled, LevelJsonReader::Member(path, "_TiledObject"), cell.tiledObject);
            }
            cell.bubbleCount = json_.Int(element, "_BubbleCount", 0, path);
        }
    }

    void ReadTiledObject(const rapidjson::Value& object, const std::string& path, TiledObjectMetaData& tiled) {
        // The fallback for the id is NoCell rather than 0, unlike the other numbers read here.
        tiled.id = json_.Int(object, "_Id", TiledEditorIds::NoCell, path);
        tiled.ratio = json_.Int(object, "_Ratio", 0, path);
        tiled.properties = ReadPairs(object, "_Properties", path, true);
    }

    // "_key"/"_value" pairs; property lists stop at the first null element.
    std::vector<MapFieldEntry> ReadPairs(const rapidjson::Value& object, const char* key, const std::string& path,
                                         bool stopAtNull) {
        // Unlike cells and goals, pairs are packed: an element that is passed over leaves no empty
        // entry. With stopAtNull the list ends at the first null; otherwise reading carries on
        // with the next element.
        std::vector<MapFieldEntry> pairs;
        const rapidjson::Value* list = json_.Array(object, key, path);
        if (list == nullptr) return pairs;
        const std::string listPath = LevelJsonReader::Member(path, key);
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const rapidjson::Value& element = (*list)[i];
            const std::string elementPath = LevelJsonReader::Element(listPath, i);
            if (stopAtNull && StopsAtNull(element, elementPath, "entries")) break;
            if (!json_.IsObjectElement(element, elementPath)) continue;
            pairs.push_back(MapFieldEntry{json_.String(element, "_key", "", elementPath),
                                          json_.String(element, "_value", "", elementPath)});
        }
        return pairs;
    }

    void ReadGroups(const rapidjson::Value& root, LevelMetaData& level) {
        const rapidjson::Value* list = json_.Array(root, "_GroupList", "");
        if (list == nullptr) return;
        // Groups follow the rule for cells: sized up front, index kept, and a null ends the
        // reading with the later groups left at their defaults.
        level.groups.resize(list->Size());
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const rapidjson::Value& element = (*list)[i];
            const std::string path = LevelJsonReader::Element("_GroupList", i);
            if (StopsAtNull(element, path, "groups")) break;
            if (!json_.IsObjectElement(element, path)) continue;
            ReadGroup(element, path, level.groups[i]);
        }
    }

    void ReadGroup(const rapidjson::Value& object, const std::string& path, GroupMetaData& group) {
        group.name = json_.String(object, "_Name", "", path);
        group.ratio = json_.Int(object, "_Ratio", 0, path);
        group.conditionAndIsUsed = json_.Bool(object, "_ConditionAndIsUsed", false, path);
        group.generatePerTurn = json_.Int(object, "_GeneratePerTurn", 0, path);
        if (const rapidjson::Value* items = json_.Array(object, "_Items", path)) {
            const std::string itemsPath = LevelJsonReader::Member(path, "_Items");
            for (rapidjson::SizeType i = 0; i < items->Size(); ++i) {
                const rapidjson::Value& element = (*items)[i];
                const std::string itemPath = LevelJsonReader::Element(itemsPath, i);
                // A null here skips one item instead of ending the list. For an item, a null and
                // another item, group.items gets two entries, while the path of the last one still
                // shows index 2, its place in the file.
                if (!json_.IsObjectElement(element, itemPath)) {
                    if (element.IsNull()) problems_.Warning(itemPath, "null item skipped");
                    continue;
                }
                // The entry is added first and then filled in place, so an item whose fields are
                // faulty still takes up its position in the group.
                group.items.emplace_back();
                ReadTiledObject(element, itemPath, group.items.back());
            }
        }
        // Conditions are read with stopAtNull off, so entries after a null are still reached,
        // unlike in "_Properties".
        group.conditions = ReadPairs(object, "_Conditions", path, false);
        group.dropInterval = json_.Int(object, "_DropInterval", 0, path);
        group.dropPosList = json_.IntList(object, "_DropPosList", path);
        group.useForDrop = json_.Int(object, "_UseForDrop", 0, path);
        group.barrelWeights = json_.String(object, "_BarrelWeights", "", path);
    }

    // Both tests for null and reports it; callers must break on true. The word passed as what only
    // completes the message.
    bool StopsAtNull(const rapidjson::Value& element, const std::string& path, const char* what) {
        if (!element.IsNull()) return false;
        problems_.Warning(path, std::string("null element: reading stops here, later ") + what + " are left empty");
        return true;
    }

    LevelJsonReader json_;
    LevelProblemList& problems_;
};

}  // namespace

std::string LevelDataMetaSerializer::LevelFileName(int levelNo) {
    char name[32];
    // Four digits is a minimum width: 7 gives "level/0007" and 12345 gives "level/12345". Even the
    // longest int fits the 32 bytes.
    std::snprintf(name, sizeof name, "level/%04d", levelNo);
    return name;
}

// The order of the checks matters: size first, so that the scan is bounded, then nesting, then the
// parse. The text does not have to end in a zero byte, because its length is passed along.
LevelReadResult LevelDataMetaSerializer::ReadText(std::string_view text, const std::string& displayName) {
    LevelProblemList problems(displayName);
    LevelReadResult result;
    if (text.size() > MaxTextSize) return SingleError(displayName, TooLarge(text.size()));
    const std::size_t tooDeep = FindTooDeepNesting(text, MaxNestingDepth);
    if (tooDeep != std::string_view::npos) {
        problems.Error("", "not a level file: nesting deeper than " + std::to_string(MaxNestingDepth) + " levels at " +
                               At(PositionOf(text, tooDeep)));
        result.problems = problems.TakeProblems();
        return result;
    }

    rapidjson::Document document;
    // The iterative parser keeps its state on a heap stack instead of the call stack. The nesting
    // check is still needed for the recursive walks over the finished document.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        problems.Error("", "not JSON at " + At(PositionOf(text, document.GetErrorOffset())) + ": " +
                               rapidjson::GetParseError_En(document.GetParseError()));
        result.problems = problems.TakeProblems();
        return result;
    }
    // RecordReader looks up members on the root, so valid JSON such as an array or a bare number
    // has to be turned away first.
    if (!document.IsObject()) {
        problems.Error("", "the file holds JSON but not an object");
        result.problems = problems.TakeProblems();
        return result;
    }

    // From here on the result carries data even when errors are added, so a caller has to look at
    // the problems or IsBuildable and not only at whether data is set.
    result.data = std::make_unique<LevelMetaData>();
    WarnDuplicateKeys(document, "", problems);
    RecordReader(problems).Read(document, *result.data);
    LevelValidator::Check(*result.data, problems);
    result.problems = problems.TakeProblems();
    return result;
}

LevelReadResult LevelDataMetaSerializer::ReadResource(const std::string& name) {
    const std::optional<std::string> text = engine::FileUtils::getInstance().getStringFromFile(name);
    if (!text) return SingleError(name, "level file not found in the resource search paths");
    return ReadText(*text, name);
}

LevelReadResult LevelDataMetaSerializer::ReadLevel(int levelNo) {
    const std::string name = LevelFileName(levelNo);
    // Tested first so that a missing number is answered with the range of levels that do exist,
    // instead of the general message of ReadResource.
    if (engine::FileUtils::getInstance().isFileExist(name)) return ReadResource(name);
    const int shipped = ShippedLevelCount();
    return SingleError(name, "there is no level " + std::to_string(levelNo) +
                                 (shipped > 0 ? "; the shipped levels are 1 to " + std::to_string(shipped)
                                              : "; no levels are shipped"));
}

// Probes upwards from level 1 and stops at the first gap: with files 1 to 4 and 6 the answer is 4.
// Each call looks the files up again.
int LevelDataMetaSerializer::ShippedLevelCount() {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    int count = 0;
    while (files.isFileExist(LevelFileName(count + 1))) ++count;
    return count;
}

std::string LevelDataMetaSerializer::TooLarge(std::uintmax_t bytes) {
    return "the file is " + std::to_string(bytes) + " bytes; level files are at most " + std::to_string(MaxTextSize);
}

LevelReadResult LevelDataMetaSerializer::ReadFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return SingleError(path, "no such file");
    if (fs::is_directory(status)) return SingleError(path, "is a folder, not a level file");
    // Refused before opening, because opening a pipe can block until something writes to it. Its
    // size could not be measured beforehand either.
    if (!fs::is_regular_file(status)) return SingleError(path, "is not a regular file (a pipe or a device)");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return SingleError(path, "cannot be read: " + error.message());
    if (size > MaxTextSize) return SingleError(path, TooLarge(size));
    // Binary mode keeps the bytes as they are on disk, so the length read agrees with the measured
    // size on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return SingleError(path, "cannot be opened");
    // One byte more than allowed, in case the file grew since it was measured.
    std::string text(MaxTextSize + 1, '\0');
    // A file shorter than the buffer ends the read with the end and fail bits set, which is the
    // normal case; therefore only bad() counts as a failure.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return SingleError(path, "cannot be read");
    // Cuts off the unused zero bytes, which the parser would otherwise see after the JSON. If the
    // buffer was filled completely, the length is MaxTextSize + 1 and ReadText refuses it.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadText(text, path);
}

// Logs warnings as well as errors, also when the level is accepted. The problems go no further
// than the log: the caller gets the record, or null when the result is not buildable.
std::unique_ptr<LevelMetaData> LevelDataMetaSerializer::DeserializeLevelData(int levelNo) {
    LevelReadResult result = ReadLevel(levelNo);
    for (const LevelProblem& problem : result.problems) engine::logLine(problem.ToString());
    if (!result.IsBuildable()) return nullptr;
    return std::move(result.data);
}
