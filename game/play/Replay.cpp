#include "game/play/Replay.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace {

constexpr const char* kFormat = "plimbo-replay";
// Longer than any real game; a larger number is a broken file.
constexpr uint64_t kMaxFrames = 100'000'000;

bool ReadFrame(const rapidjson::Value& value, uint64_t& out) {
    if (!value.IsUint64() || value.GetUint64() > kMaxFrames) return false;
    out = value.GetUint64();
    return true;
}

bool ReadCoordinate(const rapidjson::Value& value, float& out) {
    if (!value.IsNumber()) return false;
    const double v = value.GetDouble();
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

std::string Replay::ToJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    writer.StartObject();
    writer.Key("format");
    writer.String(kFormat);
    writer.Key("version");
    writer.Int(kVersion);
    if (level.file.empty()) {
        writer.Key("level");
        writer.Int(level.number);
    } else {
        writer.Key("level_file");
        writer.String(level.file.c_str(), static_cast<rapidjson::SizeType>(level.file.size()));
    }
    writer.Key("seed");
    writer.Uint(seed);
    writer.Key("frames");
    writer.Uint64(frames);
    writer.Key("inputs");
    writer.StartArray();
    for (const ReplayInput& input : inputs) {
        writer.StartObject();
        writer.Key("frame");
        writer.Uint64(input.frame);
        writer.Key("touch_end");
        writer.StartArray();
        // Floats print in their shortest form, which reads back exactly.
        writer.Double(input.touchEnd.x);
        writer.Double(input.touchEnd.y);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::optional<Replay> Replay::FromJson(std::string_view text, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return std::nullopt;
    }
    if (!doc.IsObject() || !doc.HasMember("format") || !doc["format"].IsString() ||
        std::string_view(doc["format"].GetString()) != kFormat) {
        error = "not a replay (\"format\" is not \"plimbo-replay\")";
        return std::nullopt;
    }
    if (!doc.HasMember("version") || !doc["version"].IsInt() || doc["version"].GetInt() != kVersion) {
        error = "unsupported replay version (this program reads version " + std::to_string(kVersion) + ")";
        return std::nullopt;
    }
    Replay replay;
    if (doc.HasMember("level_file") && doc["level_file"].IsString() && doc["level_file"].GetStringLength() > 0) {
        replay.level = LevelSource::File(doc["level_file"].GetString());
    } else if (doc.HasMember("level") && doc["level"].IsInt() && doc["level"].GetInt() >= 1) {
        replay.level = LevelSource::Shipped(doc["level"].GetInt());
    } else {
        error = "\"level\" (a number from 1) or \"level_file\" (a path) is missing";
        return std::nullopt;
    }
    if (!doc.HasMember("seed") || !doc["seed"].IsUint()) {
        error = "\"seed\" is missing or not a whole number from 0 to 4294967295";
        return std::nullopt;
    }
    replay.seed = doc["seed"].GetUint();
    if (!doc.HasMember("frames") || !ReadFrame(doc["frames"], replay.frames)) {
        error = "\"frames\" is missing or out of range";
        return std::nullopt;
    }
    if (!doc.HasMember("inputs") || !doc["inputs"].IsArray()) {
        error = "\"inputs\" is missing or not a list";
        return std::nullopt;
    }
    uint64_t lastFrame = 0;
    for (rapidjson::SizeType i = 0; i < doc["inputs"].Size(); ++i) {
        const rapidjson::Value& entry = doc["inputs"][i];
        const std::string where = "input " + std::to_string(i) + ": ";
        ReplayInput input;
        if (!entry.IsObject() || !entry.HasMember("frame") || !ReadFrame(entry["frame"], input.frame)) {
            error = where + "\"frame\" is missing or out of range";
            return std::nullopt;
        }
        if (input.frame < lastFrame) {
            error = where + "frames must not go back (" + std::to_string(input.frame) + " after " +
                    std::to_string(lastFrame) + ")";
            return std::nullopt;
        }
        const rapidjson::Value* point = entry.HasMember("touch_end") ? &entry["touch_end"] : nullptr;
        if (!point || !point->IsArray() || point->Size() != 2 || !ReadCoordinate((*point)[0], input.touchEnd.x) ||
            !ReadCoordinate((*point)[1], input.touchEnd.y)) {
            error = where + "\"touch_end\" must be [x, y] in design units";
            return std::nullopt;
        }
        lastFrame = input.frame;
        replay.inputs.push_back(input);
    }
    return replay;
}

bool Replay::Save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson();
    out.close();
    if (!out) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the replay " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Replay> replay = FromJson(text.str(), error);
    if (!replay) error = path + ": " + error;
    return replay;
}

std::string Replay::NewFilePath(const LevelSource& level, uint32_t seed) {
    const std::filesystem::path folder =
        std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) / "replays";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {};
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string what = level.file.empty() ? "level" + std::to_string(level.number)
                                                : std::filesystem::path(level.file).filename().string();
    std::string name = std::string(stamp) + "-" + what + "-seed" + std::to_string(seed);
    std::filesystem::path path = folder / (name + ".json");
    for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / (name + "-" + std::to_string(n) + ".json");
    return path.string();
}
