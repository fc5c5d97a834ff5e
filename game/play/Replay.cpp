/*
 * Turns a recorded game into text and back. The written form has a JSON object per line: a header
 * with level and seed, the inputs in frame order, and an end line when the length is known.
 * FromText tells the two versions apart and passes the text to FromVersion1 or FromLines, which
 * fill the same Replay, so callers need not know which was read. The writers and readers share
 * their key names and must change together. Readers report a failure through the error text and an
 * empty result.
 */
#include "game/play/Replay.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "game/services/AddItemType.h"

namespace {

using engine::InputEvent;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// ReadHeader's error message spells this name out again, so the two must stay the same.
constexpr const char* kFormat = "plimbo-replay";
// Longer than any real game; a larger number is a broken file.
constexpr uint64_t kMaxFrames = 100'000'000;
// Touch ids the back ends hand out are small; anything larger is damage.
constexpr int kMaxTouchId = 1 << 20;
// Counted in bytes. ReadText treats a longer text like a missing one.
constexpr size_t kMaxTextField = 64 * 1024;

void WriteString(Writer& w, std::string_view s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); }

// The line break matters to the reader: FromLines takes a last line without one as possibly cut
// short.
std::string Line(const rapidjson::StringBuffer& buffer) {
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// IsUint64 turns away negative numbers and fractions. `out` is written only on success.
bool ReadFrame(const rapidjson::Value& value, uint64_t& out) {
    if (!value.IsUint64() || value.GetUint64() > kMaxFrames) return false;
    out = value.GetUint64();
    return true;
}

// Takes whole numbers and fractions alike. The bound is inclusive and keeps the value well inside
// what a float can hold.
bool ReadCoordinate(const rapidjson::Value& value, float& out) {
    if (!value.IsNumber()) return false;
    const double v = value.GetDouble();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

// The size is checked before the elements are indexed. If x is good and y is not, out.x has
// already been changed, so a caller must not use the point after false.
bool ReadPoint(const rapidjson::Value& value, engine::Vec2& out) {
    return value.IsArray() && value.Size() == 2 && ReadCoordinate(value[0], out.x) && ReadCoordinate(value[1], out.y);
}

// Answers null for a missing name, which lets callers test before they read. `object` must be a
// JSON object, and the pointer is valid only as long as the document it points into.
const rapidjson::Value* Member(const rapidjson::Value& object, const char* name) {
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Accepts null, so the result of Member can be passed straight in. A missing field, a wrong type
// and an overlong text all give the same false.
bool ReadText(const rapidjson::Value* value, std::string& out) {
    if (!value || !value->IsString() || value->GetStringLength() > kMaxTextField) return false;
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

std::string ParseError(const rapidjson::Document& doc) {
    return std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
           std::to_string(doc.GetErrorOffset());
}

// "format", "version" and the level and seed, shared by both versions.
bool ReadHeader(const rapidjson::Value& doc, Replay& replay, int& version, std::string& error) {
    std::string format;
    if (!doc.IsObject() || !ReadText(Member(doc, "format"), format) || format != kFormat) {
        error = "not a replay (\"format\" is not \"plimbo-replay\")";
        return false;
    }
    const rapidjson::Value* v = Member(doc, "version");
    if (!v || !v->IsInt() || v->GetInt() < Replay::kOldestVersion) {
        error = "\"version\" is missing or not a replay version";
        return false;
    }
    version = v->GetInt();
    // Checked before the remaining fields are read, so a newer file is refused for its version and
    // not for a field it may lay out differently.
    if (version > Replay::kVersion) {
        error = "unsupported replay version " + std::to_string(version) + ": it was made by a newer plimbo (this one " +
                "reads versions " + std::to_string(Replay::kOldestVersion) + " to " + std::to_string(Replay::kVersion) +
                ")";
        return false;
    }
    std::string file;
    // A usable "level_file" wins over "level" when both are present. An empty or unreadable one is
    // passed over and the number is tried.
    if (ReadText(Member(doc, "level_file"), file) && !file.empty()) {
        replay.level = LevelSource::File(file);
    } else if (const rapidjson::Value* n = Member(doc, "level"); n && n->IsInt() && n->GetInt() >= 1) {
        replay.level = LevelSource::Shipped(n->GetInt());
    } else {
        error = "\"level\" (a number from 1) or \"level_file\" (a path) is missing";
        return false;
    }
    const rapidjson::Value* seed = Member(doc, "seed");
    if (!seed || !seed->IsUint()) {
        error = "\"seed\" is missing or not a whole number from 0 to 4294967295";
        return false;
    }
    replay.seed = seed->GetUint();
    // A replay without a clock is accepted and keeps the default, but a clock of the wrong type is
    // an error.
    if (const rapidjson::Value* clock = Member(doc, "clock")) {
        if (!clock->IsInt64()) {
            error = "\"clock\" is not a whole number of seconds";
            return false;
        }
        replay.clock = clock->GetInt64();
    }
    if (const rapidjson::Value* pre = Member(doc, "pre")) {
        std::string names;
        bool ok = pre->IsArray();
        // Joins the names into the comma-separated form the parser takes: ["rocket","bomb"]
        // becomes "rocket,bomb". The first entry that is not text clears `ok` and ends the loop.
        for (rapidjson::SizeType i = 0; ok && i < pre->Size(); ++i) {
            ok = (*pre)[i].IsString();
            if (ok) names += (i ? "," : "") + std::string((*pre)[i].GetString());
        }
        std::string why;
        const std::optional<int> bits = ok ? ParsePreLevelItems(names, why) : std::nullopt;
        if (!bits) {
            // `why` stays empty when the list itself was malformed, since the parser was not
            // called; the message then has no added reason.
            error = "\"pre\" must list pre-level items (\"rocket\", \"bomb\", \"disco\")" +
                    (why.empty() ? std::string() : ": " + why);
            return false;
        }
        replay.preLevelItems = *bits;
    }
    return true;
}

// One input line of version 2: answers false with the reason. `end` is set
// for the end line instead of an input.
bool ReadInput(const rapidjson::Value& line, ReplayInput& out, bool& end, std::string& error) {
    end = false;
    if (!line.IsObject()) {
        error = "not an object";
        return false;
    }
    // Every line needs a frame, the end line included, where it gives the length of the game.
    const rapidjson::Value* frame = Member(line, "frame");
    if (!frame || !ReadFrame(*frame, out.frame)) {
        error = "\"frame\" is missing or out of range";
        return false;
    }
    // Looked for before the input kinds, so a line with "end" is never read as an input. "end":
    // false is an error and does not count as absent.
    if (const rapidjson::Value* e = Member(line, "end")) {
        end = e->IsBool() && e->GetBool();
        if (!end) error = "\"end\" must be true";
        return end;
    }
    std::string text;
    // A "touch" that is not text counts as absent, so the line is tried as a key and a host report
    // and fails at the last message.
    if (ReadText(Member(line, "touch"), text)) {
        const std::optional<engine::TouchPhase> phase = engine::touchPhaseFromName(text);
        const rapidjson::Value* id = Member(line, "id");
        const rapidjson::Value* at = Member(line, "at");
        engine::Vec2 point;
        // The order of the tests matters: each pointer is checked before it is used, and the input
        // is built only when phase, id and point are all good.
        if (!phase) {
            error = "unknown touch phase \"" + text + "\"";
        } else if (!id || !id->IsInt() || id->GetInt() < 0 || id->GetInt() > kMaxTouchId) {
            error = "\"id\" must be a touch number from 0";
        } else if (!at || !ReadPoint(*at, point)) {
            error = "\"at\" must be [x, y] in design units";
        } else {
            out.input = InputEvent::Touch(*phase, id->GetInt(), point);
        }
        // Success is read off the error text, so `error` has to be empty when this function is
        // entered.
        return error.empty();
    }
    if (ReadText(Member(line, "key"), text)) {
        const std::optional<engine::KeyCode> key = engine::keyCodeFromName(text);
        const rapidjson::Value* down = Member(line, "down");
        if (!key) {
            error = "unknown key \"" + text + "\"";
        } else if (!down || !down->IsBool()) {
            error = "\"down\" must be true or false";
        } else {
            out.input = InputEvent::Key(*key, down->GetBool());
        }
        return error.empty();
    }
    if (ReadText(Member(line, "host"), text)) {
        std::string payload;
        // A missing payload reads as an empty text; one that is present but not text is refused.
        if (Member(line, "payload") && !ReadText(Member(line, "payload"), payload)) {
            error = "\"payload\" must be a text";
            return false;
        }
        out.input = InputEvent::HostReport(text, payload);
        return true;
    }
    error = "neither \"touch\", \"key\", \"host\" nor \"end\"";
    return false;
}

// Takes over a replay whose header is already filled and adds the length and the inputs. Each
// recorded touch end becomes two inputs on the same frame, so three entries give six inputs.
std::optional<Replay> FromVersion1(const rapidjson::Value& doc, Replay replay, std::string& error) {
    uint64_t frames = 0;
    if (!Member(doc, "frames") || !ReadFrame(doc["frames"], frames)) {
        error = "\"frames\" is missing or out of range";
        return std::nullopt;
    }
    replay.frames = frames;
    const rapidjson::Value* inputs = Member(doc, "inputs");
    if (!inputs || !inputs->IsArray()) {
        error = "\"inputs\" is missing or not a list";
        return std::nullopt;
    }
    uint64_t lastFrame = 0;
    for (rapidjson::SizeType i = 0; i < inputs->Size(); ++i) {
        const rapidjson::Value& entry = (*inputs)[i];
        // Entries are counted from 0 here, while FromLines counts its lines from 1.
        const std::string where = "input " + std::to_string(i) + ": ";
        uint64_t frame = 0;
        // Member is asked first because indexing a JSON object by a name it lacks is not allowed.
        if (!entry.IsObject() || !Member(entry, "frame") || !ReadFrame(entry["frame"], frame)) {
            error = where + "\"frame\" is missing or out of range";
            return std::nullopt;
        }
        // Equal frames are fine, since several inputs may fall on one frame: 5 after 5 passes, 4
        // after 5 is refused.
        if (frame < lastFrame) {
            error = where + "frames must not go back (" + std::to_string(frame) + " after " +
                    std::to_string(lastFrame) + ")";
            return std::nullopt;
        }
        engine::Vec2 point;
        if (!Member(entry, "touch_end") || !ReadPoint(entry["touch_end"], point)) {
            error = where + "\"touch_end\" must be [x, y] in design units";
            return std::nullopt;
        }
        // A version 1 touch end was played as a whole tap of finger 0.
        replay.inputs.push_back({frame, InputEvent::Touch(engine::TouchPhase::Began, 0, point)});
        replay.inputs.push_back({frame, InputEvent::Touch(engine::TouchPhase::Ended, 0, point)});
        lastFrame = frame;
    }
    return replay;
}

// Reads the text line by line. The first line must be the header, an end line must be the last one
// with content, and frames may not decrease.
std::optional<Replay> FromLines(std::string_view text, std::string& error) {
    Replay replay;
    size_t lineNumber = 0;
    uint64_t lastFrame = 0;
    bool ended = false;
    for (size_t start = 0; start < text.size();) {
        // For "a\nb" the first round takes "a" and moves start to 2; the second finds no break,
        // takes "b" and moves start to 3, the size, which ends the loop. A closing line break
        // therefore adds no empty line.
        const size_t newline = text.find('\n', start);
        const bool complete = newline != std::string_view::npos;
        const std::string_view raw = text.substr(start, complete ? newline - start : std::string_view::npos);
        start = complete ? newline + 1 : text.size();
        ++lineNumber;
        // Blank lines are skipped but still counted, so the numbers in messages match the file.
        if (raw.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        rapidjson::Document doc;
        doc.Parse(raw.data(), raw.size());
        // Only a last line without its line break may be broken, and not the header. A broken line
        // elsewhere is an error, and an unfinished last line that still parses is read as usual.
        if (doc.HasParseError() && !complete && lineNumber > 1) {
            // The game stopped while it wrote this line.
            replay.warnings.push_back(where + "cut short; the replay plays up to the line before");
            break;
        }
        if (doc.HasParseError()) {
            error = where + ParseError(doc);
            return std::nullopt;
        }
        if (lineNumber == 1) {
            int version = 0;
            if (!ReadHeader(doc, replay, version, error)) return std::nullopt;
            // Version 1 gets here only when the whole text did not parse as a single document.
            if (version != Replay::kVersion) {
                error = "version " + std::to_string(version) + " replays are one JSON object, not lines";
                return std::nullopt;
            }
            continue;
        }
        if (ended) {
            error = where + "nothing may follow the end line";
            return std::nullopt;
        }
        ReplayInput input;
        if (!ReadInput(doc, input, ended, error)) {
            error = where + error;
            return std::nullopt;
        }
        // The end line is held to the same order, so the game cannot end before its last input.
        if (input.frame < lastFrame) {
            error = where + "frames must not go back (" + std::to_string(input.frame) + " after " +
                    std::to_string(lastFrame) + ")";
            return std::nullopt;
        }
        lastFrame = input.frame;
        if (ended)
            replay.frames = input.frame;
        else
            replay.inputs.push_back(std::move(input));
    }
    // The count stays 0 only for a text of length zero.
    if (lineNumber == 0) {
        error = "the file is empty";
        return std::nullopt;
    }
    return replay;
}

}  // namespace

// The recorded length wins. Without it the last input decides, which relies on the inputs being in
// frame order: inputs at 10 and 40 give 40, and with an end at 100 the answer is 100.
uint64_t Replay::LastFrame() const {
    if (frames) return *frames;
    return inputs.empty() ? 0 : inputs.back().frame;
}

// Writes the current version whatever the replay was loaded from, so saving a version 1 replay
// converts it. Clock and pre-level items are left out when zero.
std::string Replay::HeaderLine() const {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("format");
    w.String(kFormat);
    w.Key("version");
    w.Int(kVersion);
    if (level.file.empty()) {
        w.Key("level");
        w.Int(level.number);
    } else {
        w.Key("level_file");
        WriteString(w, level.file);
    }
    w.Key("seed");
    w.Uint(seed);
    if (clock != 0) {
        w.Key("clock");
        w.Int64(clock);
    }
    if (preLevelItems != 0) {
        w.Key("pre");
        w.StartArray();
        for (const std::string& name : PreLevelItemNames(preLevelItems)) WriteString(w, name);
        w.EndArray();
    }
    w.EndObject();
    return Line(buffer);
}

// Writes the keys that ReadInput looks for. The kind is not written by itself; the reader tells it
// from which of "touch", "key" and "host" is present.
std::string Replay::InputLine(const ReplayInput& entry) {
    const InputEvent& input = entry.input;
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    w.Key("frame");
    w.Uint64(entry.frame);
    switch (input.kind) {
        case InputEvent::Kind::Touch:
            w.Key("touch");
            w.String(engine::touchPhaseName(input.phase));
            w.Key("id");
            w.Int(input.id);
            w.Key("at");
            w.StartArray();
            // Floats print in their shortest form, which reads back exactly.
            w.Double(input.point.x);
            w.Double(input.point.y);
            w.EndArray();
            break;
        case InputEvent::Kind::Key:
            w.Key("key");
            w.String(engine::keyCodeName(input.key));
            w.Key("down");
            w.Bool(input.pressed);
            break;
        case InputEvent::Kind::HostReport:
            w.Key("host");
            WriteString(w, input.name);
            w.Key("payload");
            WriteString(w, input.payload);
            break;
    }
    w.EndObject();
    return Line(buffer);
}

std::string Replay::EndLine(uint64_t frames) { return "{\"frame\":" + std::to_string(frames) + ",\"end\":true}\n"; }

// The end line is left out when the length is unknown, and LastFrame then falls back to the last
// input.
std::string Replay::ToText() const {
    std::string text = HeaderLine();
    for (const ReplayInput& input : inputs) text += InputLine(input);
    if (frames) text += EndLine(*frames);
    return text;
}

std::optional<Replay> Replay::FromText(std::string_view text, std::string& error) {
    // Version 1 is one object over many lines; version 2 lines are objects
    // one by one, so a whole file reads as one document only in version 1
    // (or when it holds the header alone).
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    // Several lines, an empty text and damaged JSON all fail to parse as one document and go on to
    // FromLines, which reports the exact line. A single document with a bad header is refused
    // here.
    if (!doc.HasParseError()) {
        Replay replay;
        int version = 0;
        if (!ReadHeader(doc, replay, version, error)) return std::nullopt;
        if (version == 1) return FromVersion1(doc, std::move(replay), error);
    }
    // A version 2 file holding just its header also arrives here, and its header is read a second
    // time into a new replay.
    return FromLines(text, error);
}

// Replaces an existing file. The stream is closed before it is tested, because buffered data may
// fail only when it is flushed; a failed open shows up in the same test.
bool Replay::Save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToText();
    out.close();
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

// Puts the path in front of the error and of each warning, since FromText knows only the text.
std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Replay> replay = FromText(text.str(), error);
    if (!replay) error = path + ": " + error;
    if (replay)
        for (std::string& warning : replay->warnings) warning = path + ": " + warning;
    return replay;
}

// Picks a name that is free at the moment and creates the folder, but not the file. An empty path
// means the folder could not be made.
std::string Replay::NewFilePath(const LevelSource& level, uint32_t seed) {
    const std::filesystem::path folder =
        std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) / "replays";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp is eight digits, a dash and six digits: 15 characters and the terminator, well
    // within the buffer.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Only the last part of a level file's path is used, so its folders do not end up in the name.
    // Level 12 with seed 7 gives the stamp followed by "-level12-seed7".
    const std::string what = level.file.empty() ? "level" + std::to_string(level.number)
                                                : std::filesystem::path(level.file).filename().string();
    std::string name = std::string(stamp) + "-" + what + "-seed" + std::to_string(seed);
    std::filesystem::path path = folder / (name + ".jsonl");
    // Replays started in the same second with the same level and seed get "-2", "-3" and so on. A
    // failing check counts as "does not exist" and ends the loop.
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / (name + "-" + std::to_string(n) + ".jsonl");
    return path.string();
}
