/*
 * Turns the JSON of a timeline into the TimelineData that Timeline plays. fromJson reads the rate
 * and speed, then hands each section to its own reader, which appends to the data and adds a
 * message to errors for what it rejects. A bad entry is dropped or given a default while the rest
 * is kept, so one mistake does not cost the whole timeline. Animations must be read before
 * playOnLoad, which looks its name up among them, and the duration comes after all sections
 * because it is derived from them.
 */
#include "engine/layout/TimelineData.h"

#include <algorithm>

#include "engine/layout/LayoutJson.h"

namespace engine {

namespace {

// Packs a value of any property into the key: up to three floats in value with unused ones at 0,
// or a name in picture for SpriteFrame. A value of the wrong JSON type gives false and leaves the
// key's value and picture untouched, and readKeys then drops the key.
bool readValue(TimelineProperty property, const rapidjson::Value& v, Keyframe& key) {
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale: {
            // Scale has a parser of its own, while both properties store x and y the same way.
            const auto xy = property == TimelineProperty::Scale ? LayoutJson::asScale(v) : LayoutJson::asVec2(v);
            if (!xy) return false;
            key.value = {xy->x, xy->y, 0.f};
            return true;
        }
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity:
            if (!v.IsNumber()) return false;
            key.value = {static_cast<float>(v.GetDouble()), 0.f, 0.f};
            return true;
        case TimelineProperty::Color: {
            const auto c = LayoutJson::asColor(v);
            if (!c) return false;
            key.value = {static_cast<float>(c->r), static_cast<float>(c->g), static_cast<float>(c->b)};
            return true;
        }
        case TimelineProperty::Visible:
            if (!v.IsBool()) return false;
            // Visibility is kept as a number like the other values: 1 for shown, 0 for hidden.
            key.value = {v.GetBool() ? 1.f : 0.f, 0.f, 0.f};
            return true;
        case TimelineProperty::SpriteFrame:
            if (!v.IsString()) return false;
            key.picture = v.GetString();
            return true;
    }
    return false;
}

// Returns the usable keys in file order. The list is empty when the input is not an array or no
// key passes, and readTracks then makes no track for the property.
std::vector<Keyframe> readKeys(TimelineProperty property, const rapidjson::Value& list, const std::string& where,
                               std::vector<std::string>& errors) {
    std::vector<Keyframe> keys;
    if (!list.IsArray()) {
        errors.push_back(where + ": keys must be a list");
        return keys;
    }
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const rapidjson::Value& k = list[i];
        // The index counts every entry in the file, including rejected ones, so messages point at
        // the right key.
        const std::string at = where + " key " + std::to_string(i);
        Keyframe key;
        const auto frame = LayoutJson::integer(k, "frame");
        if (!frame || *frame < 0) {
            errors.push_back(at + ": needs a frame number >= 0");
            continue;
        }
        key.frame = *frame;
        // The checks run left to right: k["value"] may be looked up only on an object that has the
        // member, as RapidJSON asserts otherwise.
        if (!k.IsObject() || !k.HasMember("value") || !readValue(property, k["value"], key)) {
            errors.push_back(at + ": bad value for " + timelinePropertyName(property));
            continue;
        }
        if (LayoutJson::has(k, "ease")) {
            const auto name = LayoutJson::string(k, "ease");
            const auto ease = name ? easeFromName(*name) : std::nullopt;
            // An unknown ease is reported, but the key stays with the ease it was created with,
            // since its frame and value are still good.
            if (ease)
                key.ease = *ease;
            else
                errors.push_back(at + ": unknown ease, linear used");
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

// Builds one group per node path and one track per property. Paths are not checked here because no
// tree exists yet; Timeline::applyFrame resolves them against its target on each call.
void readTracks(const rapidjson::Value& tracks, TimelineData& data, std::vector<std::string>& errors) {
    if (!tracks.IsObject()) {
        errors.push_back("timeline: \"tracks\" must be an object of node paths");
        return;
    }
    for (const auto& node : tracks.GetObject()) {
        TimelineNodeTracks group{node.name.GetString(), {}};
        if (!node.value.IsObject()) {
            errors.push_back("timeline: tracks of \"" + group.path + "\" must be an object");
            continue;
        }
        for (const auto& prop : node.value.GetObject()) {
            const std::string where = "timeline: \"" + group.path + "\" " + prop.name.GetString();
            const auto property = timelinePropertyFromName(prop.name.GetString());
            if (!property) {
                errors.push_back(where + ": unknown property");
                continue;
            }
            std::vector<Keyframe> keys = readKeys(*property, prop.value, where, errors);
            if (!keys.empty()) group.tracks.emplace_back(*property, std::move(keys));
        }
        // A group without tracks is left out, which spares applyFrame a lookup that would change
        // nothing. The move comes last because the messages above still use group.path.
        if (!group.tracks.empty()) data.nodes.push_back(std::move(group));
    }
}

void readAnimations(const rapidjson::Value& list, TimelineData& data, std::vector<std::string>& errors) {
    if (!list.IsObject()) {
        errors.push_back("timeline: \"animations\" must be an object of name: [start, end]");
        return;
    }
    for (const auto& a : list.GetObject()) {
        const std::string name = a.name.GetString();
        const rapidjson::Value& r = a.value;
        // The array and size tests must come before r[0] and r[1]. [5, 5] is accepted as a
        // one-frame animation, while [8, 3], [-1, 4] and [0, 2.5] are rejected.
        if (!r.IsArray() || r.Size() != 2 || !r[0].IsInt() || !r[1].IsInt() || r[0].GetInt() < 0 ||
            r[1].GetInt() < r[0].GetInt()) {
            errors.push_back("timeline: animation \"" + name + "\" needs [start, end] with 0 <= start <= end");
            continue;
        }
        data.animations.push_back({name, r[0].GetInt(), r[1].GetInt()});
    }
}

void readEvents(const rapidjson::Value& list, TimelineData& data, std::vector<std::string>& errors) {
    if (!list.IsArray()) {
        errors.push_back("timeline: \"events\" must be a list");
        return;
    }
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const auto frame = LayoutJson::integer(list[i], "frame");
        const auto name = LayoutJson::string(list[i], "name");
        if (!frame || *frame < 0 || !name) {
            errors.push_back("timeline: event " + std::to_string(i) + " needs a frame >= 0 and a name");
            continue;
        }
        // A missing node is stored as an empty string, for which fireFrame hands the handler a
        // null node.
        data.events.push_back({*frame, *name, LayoutJson::string(list[i], "node").value_or("")});
    }
    // Timeline::fireFrame finds a frame's events by binary search, so they must be in frame order.
    // The stable sort keeps events of the same frame in file order, which is the order their
    // handlers run in.
    std::stable_sort(data.events.begin(), data.events.end(),
                     [](const TimelineEventKey& a, const TimelineEventKey& b) { return a.frame < b.frame; });
}

void readPlayOnLoad(const rapidjson::Value& v, TimelineData& data, std::vector<std::string>& errors) {
    const std::optional<std::string> animation = LayoutJson::string(v, "animation");
    // An "animation" that is present but not a string is refused, whereas leaving it out is
    // allowed.
    if (!v.IsObject() || (LayoutJson::has(v, "animation") && !animation)) {
        errors.push_back("timeline: \"playOnLoad\" must be {\"animation\": name, \"loop\": true|false}");
        return;
    }
    if (animation && !animation->empty() && !data.findAnimation(*animation)) {
        errors.push_back("timeline: \"playOnLoad\" names no animation \"" + *animation + "\"");
        return;
    }
    // An absent or empty animation name is stored as an empty string, and loop counts as true
    // unless the file gives a boolean.
    data.playOnLoad = TimelinePlayOnLoad{animation.value_or(""), LayoutJson::boolean(v, "loop").value_or(true)};
}

// Without an explicit duration the timeline lasts until its last key, event or animation end.
int lastUsedFrame(const TimelineData& data) {
    // Starting from 0 gives a timeline without keys, animations or events a duration of 0.
    int last = 0;
    for (const TimelineNodeTracks& n : data.nodes)
        for (const TimelineTrack& t : n.tracks) last = std::max(last, t.lastFrame());
    for (const TimelineAnimation& a : data.animations) last = std::max(last, a.end);
    for (const TimelineEventKey& e : data.events) last = std::max(last, e.frame);
    return last;
}

}  // namespace

// The first match wins when a name occurs twice. The pointer refers into the animations vector, so
// it holds only while the data lives and that vector is not changed.
const TimelineAnimation* TimelineData::findAnimation(std::string_view name) const {
    for (const TimelineAnimation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// The result is never null: a value that is not an object gives default data and one error.
std::shared_ptr<const TimelineData> TimelineData::fromJson(const rapidjson::Value& timeline,
                                                           std::vector<std::string>& errors) {
    auto data = std::make_shared<TimelineData>();
    if (!timeline.IsObject()) {
        errors.push_back("timeline: must be an object");
        return data;
    }
    if (LayoutJson::has(timeline, "frameRate")) {
        const auto rate = LayoutJson::number(timeline, "frameRate");
        if (rate && *rate > 0)
            data->frameRate = *rate;
        else
            errors.push_back("timeline: \"frameRate\" must be > 0, 60 used");
    }
    if (LayoutJson::has(timeline, "speed")) {
        const auto speed = LayoutJson::number(timeline, "speed");
        // Unlike the frame rate, a speed of 0 is accepted; it holds the play head still.
        if (speed && *speed >= 0)
            data->speed = *speed;
        else
            errors.push_back("timeline: \"speed\" must be >= 0, 1 used");
    }
    if (timeline.HasMember("animations")) readAnimations(timeline["animations"], *data, errors);
    if (timeline.HasMember("tracks")) readTracks(timeline["tracks"], *data, errors);
    if (timeline.HasMember("events")) readEvents(timeline["events"], *data, errors);
    if (timeline.HasMember("playOnLoad")) readPlayOnLoad(timeline["playOnLoad"], *data, errors);
    // Set before the explicit duration is looked at, so it also remains as the fallback when that
    // one is invalid.
    data->duration = lastUsedFrame(*data);
    if (LayoutJson::has(timeline, "duration")) {
        const auto duration = LayoutJson::integer(timeline, "duration");
        if (duration && *duration >= 0)
            data->duration = std::max(*duration, data->duration);
        else
            errors.push_back("timeline: \"duration\" must be a frame number >= 0");
    }
    return data;
}

}  // namespace engine
