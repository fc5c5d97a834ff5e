/*
 * Turns a frame number into a change on one node. The constructor sorts the keys once, and apply()
 * relies on that order to find the key in force and set the matching node property. Numeric
 * properties go through valueAt(), which blends two neighbouring keys, while visibility and
 * pictures take the key found as it stands. The name functions translate between enum values and
 * the words used in layout files.
 */
#include "engine/layout/TimelineTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"

namespace engine {

namespace {

// timelinePropertyFromName searches this list, so a property left out of it cannot be found by
// name.
constexpr TimelineProperty kAllProperties[] = {
    TimelineProperty::Position, TimelineProperty::Scale,   TimelineProperty::Rotation,    TimelineProperty::Opacity,
    TimelineProperty::Color,    TimelineProperty::Visible, TimelineProperty::SpriteFrame,
};

// Rounds before clamping, so 127.5 becomes 128 and a blended 260 becomes 255 instead of wrapping
// round.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

void showPicture(Node& node, const std::string& picture) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Re-setting the same frame every tick would be wasted work.
    if (!sprite || sprite->getPictureName() == picture) return;
    if (Ptr<SpriteFrame> frame = SpriteFrameCache::getInstance().resolve(picture))
        sprite->setSpriteFrame(frame);
    else
        sprite->setSpriteFrame(picture);  // placeholder, logged once by the sprite
}

}  // namespace

const char* timelinePropertyName(TimelineProperty property) {
    switch (property) {
        case TimelineProperty::Position: return "position";
        case TimelineProperty::Scale: return "scale";
        case TimelineProperty::Rotation: return "rotation";
        case TimelineProperty::Opacity: return "opacity";
        case TimelineProperty::Color: return "color";
        case TimelineProperty::Visible: return "visible";
        case TimelineProperty::SpriteFrame: return "frame";
    }
    return "?";
}

std::optional<TimelineProperty> timelinePropertyFromName(std::string_view name) {
    for (TimelineProperty p : kAllProperties)
        if (name == timelinePropertyName(p)) return p;
    return std::nullopt;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (Ease e : kAllEases)
        if (name == easeName(e)) return e;
    return std::nullopt;
}

TimelineTrack::TimelineTrack(TimelineProperty property, std::vector<Keyframe> keys)
    : property_(property), keys_(std::move(keys)) {
    // Stable order decides between keys on one frame: with keys at 0, 10 (A) and 10 (B), frame 9
    // blends towards A and frame 10 shows B.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
}

// Needs at least one key, which apply() checks first. A frame before the first key gets the first
// key.
const Keyframe& TimelineTrack::keyAtOrBefore(int frame) const {
    const auto after =
        std::upper_bound(keys_.begin(), keys_.end(), frame, [](int f, const Keyframe& k) { return f < k.frame; });
    return after == keys_.begin() ? keys_.front() : *(after - 1);
}

std::array<float, 3> TimelineTrack::valueAt(int frame) const {
    const Keyframe& from = keyAtOrBefore(frame);
    const Keyframe* to = &from + 1;
    // The end check must come before to is read. Past this line from.frame < frame < to->frame, so
    // the division below never meets zero.
    if (frame <= from.frame || to == keys_.data() + keys_.size()) return from.value;
    // With keys at frames 10 and 20, frame 15 gives 0.5 before easing; values 0 and 100 then give
    // 50 under a linear ease.
    const float t =
        applyEase(from.ease, static_cast<float>(frame - from.frame) / static_cast<float>(to->frame - from.frame));
    std::array<float, 3> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = from.value[i] + (to->value[i] - from.value[i]) * t;
    return v;
}

void TimelineTrack::apply(Node& node, int frame) const {
    if (keys_.empty()) return;
    switch (property_) {
        case TimelineProperty::Position: {
            const auto v = valueAt(frame);
            node.setPosition(v[0], v[1]);
            break;
        }
        case TimelineProperty::Scale: {
            const auto v = valueAt(frame);
            node.setScale(v[0], v[1]);
            break;
        }
        case TimelineProperty::Rotation: node.setRotation(valueAt(frame)[0]); break;
        case TimelineProperty::Opacity: node.setOpacity(toByte(valueAt(frame)[0])); break;
        case TimelineProperty::Color: {
            const auto v = valueAt(frame);
            node.setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
            break;
        }
        // Blending would show the node too early: from 0 at frame 0 to 1 at frame 10, frame 1
        // would already be non-zero.
        case TimelineProperty::Visible: node.setVisible(keyAtOrBefore(frame).value[0] != 0.f); break;
        case TimelineProperty::SpriteFrame: showPicture(node, keyAtOrBefore(frame).picture); break;
    }
}

}  // namespace engine
