/*
 * Turns particle JSON into ParticleSettings and keeps the outcome per name. load() looks in the
 * cache, reads the text on a miss and hands it to parse(), which checks the document's shape and
 * runs readSettings() over a SettingsReader. The reader starts from the defaults already in the
 * settings, overwrites a field only when its key holds a usable value, and gathers messages in the
 * same result. The order of reads in readSettings() matters, because end values start as copies of
 * start values and the unknown-key check needs the full list of keys asked for.
 */
#include "engine/particles/ParticleFile.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Reads one file's keys into settings; every problem becomes one message.
class SettingsReader {
public:
    // Keeps references only, so the JSON object, the name and the result must all outlive the
    // reader; in parse() they do.
    SettingsReader(const rapidjson::Value& obj, const std::string& name, ParticleFileResult& out)
        : obj_(obj), name_(name), out_(out) {}

    // A plain number, clamped to [lo, hi].
    void number(const char* key, float& field, float lo, float hi) {
        // An absent key is no error: the field silently keeps what it held, here and in the other
        // readers.
        const rapidjson::Value* v = member(key);
        if (!v) return;
        if (!v->IsNumber()) return bad(key, "a number");
        field = clamped(key, v->GetFloat(), lo, hi);
    }

    // A value written as 3.0 is refused, since the parser stores it as a double. Clamping goes
    // through float, which is exact for whole numbers up to 16777216, far above the limits passed
    // in here.
    void integer(const char* key, int& field, int lo, int hi) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        if (!v->IsInt()) return bad(key, "a whole number");
        field = static_cast<int>(
            clamped(key, static_cast<float>(v->GetInt()), static_cast<float>(lo), static_cast<float>(hi)));
    }

    // A number, or [value, variance]; the value is clamped, the variance made positive.
    void varied(const char* key, Varied& field, float lo = -kHuge, float hi = kHuge) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        // Starts with variance 0, so a plain number also replaces any variance the field had, such
        // as one endSpin copied from startSpin. Input [90, -10] is read as 90 with variance 10.
        Varied read;
        if (v->IsNumber()) {
            read.value = v->GetFloat();
        } else if (v->IsArray() && v->Size() == 2 && (*v)[0].IsNumber() && (*v)[1].IsNumber()) {
            read.value = (*v)[0].GetFloat();
            read.variance = std::fabs((*v)[1].GetFloat());
        } else {
            return bad(key, "a number or [value, variance]");
        }
        // Only the centre is limited. One particle's draw can still stray past lo or hi, which is
        // why ParticleSystem::spawn clamps life, sizes and colours again.
        read.value = clamped(key, read.value, lo, hi);
        field = read;
    }

    void vec2(const char* key, Vec2& field) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        if (!(v->IsArray() && v->Size() == 2 && (*v)[0].IsNumber() && (*v)[1].IsNumber())) return bad(key, "[x, y]");
        field = {(*v)[0].GetFloat(), (*v)[1].GetFloat()};
    }

    // [r, g, b] into the colour channels' values, or their variances.
    void color(const char* key, VariedColor& field, bool variance) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        // All three numbers are checked before the first is stored, so a bad array never leaves a
        // half-changed colour.
        if (!(v->IsArray() && v->Size() == 3 && (*v)[0].IsNumber() && (*v)[1].IsNumber() && (*v)[2].IsNumber()))
            return bad(key, "[r, g, b]");
        Varied* channels[3] = {&field.r, &field.g, &field.b};
        for (rapidjson::SizeType i = 0; i < 3; ++i) {
            // Variances share the 0..255 range, so a negative one becomes 0 with a message,
            // whereas varied() takes its absolute value.
            const float c = clamped(key, (*v)[i].GetFloat(), 0, 255);
            (variance ? channels[i]->variance : channels[i]->value) = c;
        }
    }

    void text(const char* key, std::string& field) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        if (!v->IsString()) return bad(key, "a text");
        field = v->GetString();
    }

    void boolean(const char* key, bool& field) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        if (!v->IsBool()) return bad(key, "true or false");
        field = v->GetBool();
    }

    void positionType(const char* key, ParticlePositionType& field) {
        const rapidjson::Value* v = member(key);
        if (!v) return;
        const std::string word = v->IsString() ? v->GetString() : "";
        if (word == "relative")
            field = ParticlePositionType::Relative;
        else if (word == "free")
            field = ParticlePositionType::Free;
        else
            bad(key, "\"relative\" or \"free\"");
    }

    // Does not mark the key as known; a key tested here must also be read by one of the readers,
    // or it is reported as unknown.
    bool has(const char* key) const { return obj_.HasMember(key); }

    // Keys nobody read are typos or leftovers; say so rather than ignore them.
    void reportUnknownKeys() {
        // Must run after every read, because a key not yet asked for would count as unknown.
        for (auto it = obj_.MemberBegin(); it != obj_.MemberEnd(); ++it) {
            const std::string key = it->name.GetString();
            if (std::find(known_.begin(), known_.end(), key) == known_.end())
                out_.errors.push_back("particle file " + name_ + ": unknown key \"" + key + "\" ignored");
        }
    }

private:
    static constexpr float kHuge = 1e6f;

    const rapidjson::Value* member(const char* key) {
        // Recorded before the look-up, so a key with a value of the wrong type gets one message
        // from bad() and not a second one as unknown.
        known_.emplace_back(key);
        const auto it = obj_.FindMember(key);
        return it == obj_.MemberEnd() ? nullptr : &it->value;
    }

    void bad(const char* key, const char* expected) {
        out_.errors.push_back("particle file " + name_ + ": \"" + key + "\" must be " + expected + ", default used");
    }

    // Needs lo <= hi, as std::clamp does. A changed value is still used, unlike one rejected by
    // bad().
    float clamped(const char* key, float value, float lo, float hi) {
        const float c = std::clamp(value, lo, hi);
        if (c != value)
            out_.errors.push_back("particle file " + name_ + ": \"" + key + "\" out of range, " + std::to_string(c) +
                                  " used");
        return c;
    }

    const rapidjson::Value& obj_;
    const std::string& name_;
    ParticleFileResult& out_;
    std::vector<std::string> known_;
};

void readSettings(SettingsReader& r, ParticleSettings& s) {
    constexpr float kBig = 1e6f;
    r.number("duration", s.duration, -kBig, kBig);
    // Every negative duration means endless emission, so -5 and -0.5 both end up as kForever.
    if (s.duration < 0) s.duration = ParticleSettings::kForever;
    r.number("emissionRate", s.emissionRate, 0, kBig);
    r.integer("burst", s.burst, 0, ParticleSettings::kMaxParticlesLimit);
    r.integer("maxParticles", s.maxParticles, 0, ParticleSettings::kMaxParticlesLimit);
    r.varied("life", s.life, 0, kBig);
    r.varied("speed", s.speed);
    r.varied("angle", s.angle);
    r.vec2("gravity", s.gravity);
    r.varied("radialAccel", s.radialAccel);
    r.varied("tangentialAccel", s.tangentialAccel);
    r.varied("startSize", s.startSize, 0, kBig);
    // The lower limit lets the kSameAsStart marker through. An endSize of -5 is clamped to -1,
    // reported, and then means the same size as the start.
    r.varied("endSize", s.endSize, ParticleSettings::kSameAsStart, kBig);
    r.color("startColor", s.startColor, false);
    r.color("startColorVar", s.startColor, true);
    r.varied("startOpacity", s.startColor.a, 0, 255);
    // An end left out is the start: a particle keeps its look unless told to change.
    s.endColor = s.startColor;
    // A given end colour does not inherit the start's variance: with startColorVar [20, 0, 0] and
    // endColor [0, 0, 255], each particle ends at exactly that blue unless endColorVar says
    // otherwise. This must come before endColorVar is read. Opacity keeps its inherited variance.
    if (r.has("endColor")) s.endColor.r.variance = s.endColor.g.variance = s.endColor.b.variance = 0;
    r.color("endColor", s.endColor, false);
    r.color("endColorVar", s.endColor, true);
    r.varied("endOpacity", s.endColor.a, 0, 255);
    r.varied("startSpin", s.startSpin);
    // Copied after startSpin is read, so a file without endSpin gives both ends the same centre
    // and variance.
    s.endSpin = s.startSpin;
    r.varied("endSpin", s.endSpin);
    r.vec2("positionVar", s.positionVar);
    // These are half extents drawn to either side of the centre, so the sign carries no meaning
    // and is dropped.
    s.positionVar = {std::fabs(s.positionVar.x), std::fabs(s.positionVar.y)};
    r.text("texture", s.texture);
    r.boolean("additive", s.additive);
    r.positionType("positionType", s.positionType);
    r.reportUnknownKeys();
}

std::unordered_map<std::string, ParticleFileResult>& cache() {
    // Each thread has its own map, so no lock is needed, but a file is read once per thread and
    // clearCache() empties only the calling thread's map.
    thread_local std::unordered_map<std::string, ParticleFileResult> files;
    return files;
}

}  // namespace

// Touches neither disk nor cache. Only broken JSON or a top level that is not an object leaves
// loaded false; bad fields add errors to a result that still counts as loaded.
ParticleFileResult ParticleFile::parse(std::string_view json, const std::string& name) {
    ParticleFileResult result;
    rapidjson::Document doc;
    // The length is passed because a string_view need not end in a zero byte.
    doc.Parse(json.data(), json.size());
    if (doc.HasParseError()) {
        result.errors.push_back("particle file " + name + ": not JSON (at byte " +
                                std::to_string(doc.GetErrorOffset()) + ": " +
                                rapidjson::GetParseError_En(doc.GetParseError()) + ")");
        return result;
    }
    if (!doc.IsObject()) {
        result.errors.push_back("particle file " + name + ": the file must hold one object");
        return result;
    }
    SettingsReader reader(doc, name, result);
    readSettings(reader, result.settings);
    result.loaded = true;
    return result;
}

// The returned reference stays valid while other files are loaded, since an unordered_map does not
// move its elements when it grows. It ends with clearCache() on the same thread.
const ParticleFileResult& ParticleFile::load(const std::string& name) {
    auto& files = cache();
    if (const auto it = files.find(name); it != files.end()) return it->second;
    ParticleFileResult result;
    // An empty name would otherwise find a search-path folder.
    const std::optional<std::string> text =
        name.empty() ? std::nullopt : FileUtils::getInstance().getStringFromFile(name);
    if (text)
        result = parse(*text, name);
    else
        result.errors.push_back("particle file " + name + ": not found");
    // Has to happen before the result is moved into the cache on the next line.
    for (const std::string& e : result.errors) logOnce(e, e);
    return files.emplace(name, std::move(result)).first->second;
}

// Invalidates references handed out by load(). Particle systems already created are unaffected,
// because they copy the settings.
void ParticleFile::clearCache() { cache().clear(); }

}  // namespace engine
