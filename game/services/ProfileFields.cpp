/*
 * Turns a GameManager profile into JSON and back through one list of fields, each pairing a name
 * and a range with a getter and a setter. A change goes through FindField, then through ParseText
 * or ParseJson, which check its kind and range, and only then reaches the field's setter. FromJson
 * collects its changes first and applies them after the last one has passed. ReadFile looks at the
 * first bytes to choose between FromJson and a settings file, whose entries go into the profile's
 * store before load() runs.
 */
#include "game/services/ProfileFields.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/services/GameManager.h"

namespace {

// Ranges are held and compared as int64_t, so a number too big for an int is still read whole and
// then refused: coins of 2147483648 is one past this limit. Without the limit, the casts to int in
// the setters could change the value.
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kTimeMax = std::numeric_limits<uint32_t>::max();  // the rate time's four bytes
constexpr int64_t kEpochMax = int64_t{1} << 40;                     // far past any real date

// A field's value: a number, a switch (0/1) or, for the rate time, none.
using Value = std::optional<int64_t>;

// Both limits belong to the range. An empty Value is a real value for OptionalTime alone; the
// other kinds must hold a number, and InRange enforces that before a parsed value reaches set.
struct Field {
    enum class Kind { Number, Switch, OptionalTime };
    std::string name;
    Kind kind = Kind::Number;
    int64_t min = 0;
    int64_t max = 0;
    std::function<Value(const GameManager&)> get;
    std::function<void(GameManager&, Value)> set;
};

// Wraps accessors that deal in plain numbers into ones that deal in Value. The fallback to 0
// covers an empty Value, which InRange refuses for this kind, so Set and FromJson never bring one
// here.
Field Number(std::string name, int64_t min, int64_t max, std::function<int64_t(const GameManager&)> get,
             std::function<void(GameManager&, int64_t)> set) {
    return {std::move(name),
            Field::Kind::Number,
            min,
            max,
            [get](const GameManager& g) -> Value { return get(g); },
            [set](GameManager& g, Value v) { set(g, v.value_or(0)); }};
}

Field Switch(std::string name, std::function<bool(const GameManager&)> get,
             std::function<void(GameManager&, bool)> set) {
    return {std::move(name),
            Field::Kind::Switch,
            0,
            1,
            [get](const GameManager& g) -> Value { return get(g) ? 1 : 0; },
            [set](GameManager& g, Value v) { set(g, v.value_or(0) != 0); }};
}

// Built on the first call and shared afterwards. The row order is the order in which ToJson writes
// and Keys lists the fields, and one new row is enough to have a field printed, set and read. The
// rows hold no profile; each accessor is handed one, so the same table serves every GameManager.
const std::vector<Field>& ScalarFields() {
    static const std::vector<Field> fields = {
        Number(
            "coins", 0, kIntMax, [](auto& g) { return g.get_Coins(); },
            [](auto& g, int64_t v) { g.set_Coins(static_cast<int>(v)); }),
        Number(
            "top_level", 1, GameManager::kLevelCount, [](auto& g) { return g.get_TopLevel(); },
            [](auto& g, int64_t v) {
                // Both levels move together, so a top_level of 40 also makes 40 the current level.
                // That is why current_level needs no row of its own.
                g.set_TopLevel(static_cast<int>(v));
                g.set_CurrentLevel(static_cast<int>(v));
            }),
        Number(
            "lives", 0, GameManager::kMaxLives, [](auto& g) { return g.get_Lives(); },
            [](auto& g, int64_t v) { g.set_Lives(static_cast<int>(v)); }),
        Number(
            "last_life_time", 0, kEpochMax, [](auto& g) { return g.get_LastLifeTime(); },
            [](auto& g, int64_t v) { g.set_LastLifeTime(v); }),
        Number(
            "streak_day", 0, GameManager::kMaxStreakDay, [](auto& g) { return g.get_StreakDay(); },
            [](auto& g, int64_t v) { g.set_StreakDay(static_cast<int>(v)); }),
        Number(
            "booster_unlock_mask", 0, GameManager::kBoosterMaskBits, [](auto& g) { return g.get_BoosterUnlockMask(); },
            [](auto& g, int64_t v) { g.set_BoosterUnlockMask(static_cast<unsigned>(v)); }),
        Number(
            "last_daily_reward_time", 0, kEpochMax, [](auto& g) { return g.getLastDailyRewardTime(); },
            [](auto& g, int64_t v) { g.setLastDailyRewardTime(v); }),
        Number(
            "last_rate_level", 0, GameManager::kLevelCount, [](auto& g) { return g.getLastRateLevelId(); },
            [](auto& g, int64_t v) { g.setRateLevelId(static_cast<int>(v)); }),
        {"rate_time", Field::Kind::OptionalTime, 0, kTimeMax, [](const GameManager& g) { return g.getRateTime(); },
         [](GameManager& g, Value v) { g.setRateTime(v); }},
        Switch(
            "rate_ok", [](auto& g) { return g.isRateClickOk(); }, [](auto& g, bool on) { g.setRateClickOk(on); }),
        Switch(
            "music_on", [](auto& g) { return g.get_BgMusicOn(); }, [](auto& g, bool on) { g.set_BgMusicOn(on); }),
        Switch(
            "effects_on", [](auto& g) { return g.get_EffectsOn(); }, [](auto& g, bool on) { g.set_EffectsOn(on); }),
    };
    return fields;
}

// The dot is part of the prefix, so a bare "inventory" matches no field and is refused as unknown.
constexpr std::string_view kInventoryPrefix = "inventory.";
constexpr std::string_view kStarsPrefix = "level_stars.";

// Accepts the text only when all of it is one decimal int64_t. For "12x", from_chars stops at the
// x, short of the end, and the text is refused. A leading space or plus sign, an empty text and a
// number too big for int64_t fail through ec. A minus sign is read; the range check comes later.
std::optional<int64_t> ParseWhole(std::string_view text) {
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

// Returns a copy, since the inventory and star fields are made for this one call and have no row
// in the table to point at.
std::optional<Field> FindField(std::string_view key) {
    for (const Field& f : ScalarFields()) {
        if (f.name == key) return f;
    }
    // On a key shorter than the prefix, substr gives the whole key instead of throwing, so the
    // comparison needs no length check.
    if (key.substr(0, kInventoryPrefix.size()) == kInventoryPrefix) {
        const std::optional<AddItemType> kind = AddItemTypeFromName(key.substr(kInventoryPrefix.size()));
        if (!kind) return std::nullopt;
        // The field takes the full key as its name, so messages show what the caller asked for.
        // The kind is captured by value because the accessors outlive this call.
        return Number(
            std::string(key), 0, kIntMax, [k = *kind](auto& g) { return g.get_Count(k); },
            [k = *kind](auto& g, int64_t v) { g.set_Count(k, static_cast<int>(v)); });
    }
    if (key.substr(0, kStarsPrefix.size()) == kStarsPrefix) {
        const std::optional<int64_t> level = ParseWhole(key.substr(kStarsPrefix.size()));
        // The field's own range covers only the stars, so the level has to be checked here, before
        // it is narrowed to int and captured: "level_stars.12" gives n = 12, "level_stars.0" gives
        // no field.
        if (!level || *level < 1 || *level > GameManager::kLevelCount) return std::nullopt;
        const int n = static_cast<int>(*level);
        return Number(
            std::string(key), 0, GameManager::kMaxStars, [n](auto& g) { return g.get_LevelStars(n); },
            [n](auto& g, int64_t v) { g.set_LevelStars(n, static_cast<int>(v)); });
    }
    return std::nullopt;
}

std::string Describe(const Field& f) {
    switch (f.kind) {
        case Field::Kind::Switch: return "true or false";
        case Field::Kind::OptionalTime: return "none or a whole number from 0 to " + std::to_string(f.max);
        case Field::Kind::Number: break;
    }
    return "a whole number from " + std::to_string(f.min) + " to " + std::to_string(f.max);
}

bool InRange(const Field& f, Value v) {
    if (!v) return f.kind == Field::Kind::OptionalTime;
    return *v >= f.min && *v <= f.max;
}

// The two layers of optional say different things: an empty outer one means the text was refused,
// an empty inner one is an accepted "none". For rate_time, "none" returns a Value without a
// number, while "-5" returns no Value at all.
std::optional<Value> ParseText(const Field& f, std::string_view text) {
    if (f.kind == Field::Kind::Switch) {
        if (text == "true") return Value(1);
        if (text == "false") return Value(0);
        return std::nullopt;
    }
    if (f.kind == Field::Kind::OptionalTime && text == "none") return Value();
    const std::optional<int64_t> v = ParseWhole(text);
    if (!v || !InRange(f, *v)) return std::nullopt;
    return Value(*v);
}

// JSON types are matched strictly: a switch takes true or false but not 1, and a number must be an
// integer that fits int64_t, so 5.0 and "5" are refused. The result has the same two layers as in
// ParseText.
std::optional<Value> ParseJson(const Field& f, const rapidjson::Value& json) {
    Value v;
    if (f.kind == Field::Kind::Switch) {
        if (!json.IsBool()) return std::nullopt;
        v = json.GetBool() ? 1 : 0;
    } else if (json.IsNull() && f.kind == Field::Kind::OptionalTime) {
        v = std::nullopt;
    } else if (json.IsInt64()) {
        v = json.GetInt64();
    } else {
        return std::nullopt;
    }
    if (!InRange(f, v)) return std::nullopt;
    return v;
}

void WriteValue(rapidjson::PrettyWriter<rapidjson::StringBuffer>& w, const Field& f, Value v) {
    // Switches must be caught first; as plain numbers they would be written as 0 or 1, which
    // ParseJson refuses when the output is read back.
    if (f.kind == Field::Kind::Switch) {
        w.Bool(v.value_or(0) != 0);
    } else if (!v) {
        w.Null();
    } else {
        w.Int64(*v);
    }
}

}  // namespace

std::string ProfileFields::ToJson(const GameManager& g) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    // Keeps the level_stars array on one line; otherwise each level would take a line of its own.
    w.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    w.StartObject();
    for (const Field& f : ScalarFields()) {
        w.Key(f.name.c_str());
        WriteValue(w, f, f.get(g));
    }
    w.Key("inventory");
    w.StartObject();
    for (AddItemType kind : kAllAddItemTypes) {
        const std::string_view name = AddItemTypeName(kind);
        w.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        w.Int(g.get_Count(kind));
    }
    w.EndObject();
    w.Key("level_stars");
    w.StartArray();
    // The position carries the level: index 0 is level 1, and FromJson adds the 1 back, so no
    // level may be left out.
    for (int level = 1; level <= GameManager::kLevelCount; ++level) w.Int(g.get_LevelStars(level));
    w.EndArray();
    // The last three keys are output only, and FromJson passes over them by name. A further
    // derived key must be added to its list too, or it would refuse what is written here.
    w.Key("current_level");
    w.Int(g.get_CurrentLevel());
    w.Key("total_stars");
    w.Int(g.getTotalStar());
    w.Key("seconds_to_next_life");
    w.Int64(g.getSecondsToNextLife());
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool ProfileFields::Set(GameManager& profile, std::string_view key, std::string_view value, std::string& error) {
    const std::optional<Field> field = FindField(key);
    if (!field) {
        error = "unknown profile key '" + std::string(key) + "'";
        return false;
    }
    const std::optional<Value> v = ParseText(*field, value);
    if (!v) {
        error = "bad value '" + std::string(value) + "' for " + field->name + ": " + Describe(*field);
        return false;
    }
    field->set(profile, *v);
    return true;
}

bool ProfileFields::FromJson(GameManager& profile, std::string_view json, std::string& error) {
    rapidjson::Document doc;
    // The length is passed along because a string_view need not end in a zero byte.
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at offset " +
                std::to_string(doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject()) {
        error = "a profile is a JSON object";
        return false;
    }
    // Changes wait here until the whole object has been checked, so an error in the last member
    // also keeps the first ones from being applied.
    std::vector<std::pair<Field, Value>> changes;
    // Checks one key with its value and queues the change. On false the message is already in
    // error, and the caller must return at once.
    auto take = [&](const std::string& key, const rapidjson::Value& v) {
        const std::optional<Field> field = FindField(key);
        if (!field) {
            error = "unknown profile key '" + key + "'";
            return false;
        }
        const std::optional<Value> value = ParseJson(*field, v);
        if (!value) {
            error = "bad value for " + key + ": " + Describe(*field);
            return false;
        }
        changes.emplace_back(*field, *value);
        return true;
    };
    for (const auto& member : doc.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        if (name == "current_level" || name == "total_stars" || name == "seconds_to_next_life") continue;
        // Groups are unfolded into the dotted keys FindField knows: {"inventory": {"dice": 3}}
        // becomes inventory.dice with 3. A dotted key directly in the object works too, through
        // the last branch, where an "inventory" that is not an object ends as an unknown key.
        if (name == "inventory" && member.value.IsObject()) {
            for (const auto& item : member.value.GetObject()) {
                if (!take(std::string(kInventoryPrefix) + item.name.GetString(), item.value)) return false;
            }
        } else if (name == "level_stars" && member.value.IsArray()) {
            // Gives a message about the length; without it the first surplus entry would be
            // refused as an unknown key.
            if (member.value.Size() > static_cast<rapidjson::SizeType>(GameManager::kLevelCount)) {
                error = "level_stars has more than " + std::to_string(GameManager::kLevelCount) + " levels";
                return false;
            }
            // A shorter array sets just the levels it has: [3, 2] touches levels 1 and 2.
            for (rapidjson::SizeType i = 0; i < member.value.Size(); ++i) {
                if (!take(std::string(kStarsPrefix) + std::to_string(i + 1), member.value[i])) return false;
            }
        } else if (!take(name, member.value)) {
            return false;
        }
    }
    // Applied in document order, so a key given twice ends with its later value.
    for (const auto& [field, value] : changes) field.set(profile, value);
    return true;
}

std::vector<std::string> ProfileFields::Keys() {
    std::vector<std::string> keys;
    for (const Field& f : ScalarFields()) keys.push_back(f.name);
    for (AddItemType kind : kAllAddItemTypes)
        keys.push_back(std::string(kInventoryPrefix) + std::string(AddItemTypeName(kind)));
    // N stands for a level number; Set refuses the key spelled like this, since ParseWhole finds
    // no number in it.
    keys.push_back(std::string(kStarsPrefix) + "N");
    return keys;
}

bool ProfileFields::ReadFile(GameManager& profile, const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they are on disk; text mode translates line ends on some
    // platforms, which would damage a settings file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the profile " + path;
        return false;
    }
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is tested first, so a file shorter than four bytes is not read past its end and
    // goes on to the JSON branch.
    if (bytes.size() >= 4 && std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) == "PLST") {
        std::string why;
        const std::optional<engine::SettingsStore::Entries> entries = engine::SettingsStore::decode(bytes, &why);
        if (!entries) {
            error = path + " is a broken settings file: " + why;
            return false;
        }
        // Copied into the profile's own store: the file itself is never written.
        engine::SettingsStore& store = profile.get_Store();
        // The entries are laid over what the store holds; the loop removes nothing.
        for (const auto& entry : *entries) {
            const std::string& key = entry.first;  // a named reference: lambdas may capture it
            // The lambda is compiled once for each type an entry can hold. With a plain if, the
            // setString call would have to compile for a number as well.
            std::visit(
                [&store, &key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int64_t>) store.setInt64(key, v);
                    if constexpr (std::is_same_v<T, bool>) store.setBool(key, v);
                    if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
                    if constexpr (std::is_same_v<T, engine::SettingsStore::Blob>) store.setData(key, v);
                },
                entry.second);
        }
        // Must come after the loop, when every entry is in the store.
        profile.load();
        return true;
    }
    if (!FromJson(profile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error)) {
        // FromJson sees only the text, so the path is put in front of its message here.
        error = path + ": " + error;
        return false;
    }
    return true;
}
