#pragma once
// One animated property of one node: keyframes sorted by frame. Between two
// keys the value follows the earlier key's ease; before the first key the
// first value holds, after the last key the last one. Visibility and the
// sprite picture jump at their keys (nothing to blend).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionEase.h"

namespace engine {

class Node;

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible, SpriteFrame };

// "position", "scale", "rotation", "opacity", "color", "visible", "frame".
const char* timelinePropertyName(TimelineProperty property);
std::optional<TimelineProperty> timelinePropertyFromName(std::string_view name);
// Names as easeName writes them ("Linear", "QuadOut", ...).
std::optional<Ease> easeFromName(std::string_view name);

struct Keyframe {
    int frame = 0;
    std::array<float, 3> value{};  // x y | sx sy | degrees | 0..255 | r g b | 0 or 1
    std::string picture;           // sprite frame keys only
    Ease ease = Ease::Linear;      // curve towards the next key
};

class TimelineTrack {
public:
    // Keys are sorted by frame here (stable); a track without keys does nothing.
    TimelineTrack(TimelineProperty property, std::vector<Keyframe> keys);

    TimelineProperty property() const { return property_; }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int lastFrame() const { return keys_.empty() ? 0 : keys_.back().frame; }

    // Sets the node's property to its value at `frame`.
    void apply(Node& node, int frame) const;

private:
    std::array<float, 3> valueAt(int frame) const;
    const Keyframe& keyAtOrBefore(int frame) const;

    TimelineProperty property_;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
