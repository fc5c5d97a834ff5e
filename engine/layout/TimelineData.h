#pragma once
// What a layout file says about its timeline, read once and shared by every
// Timeline playing it (copies of a loaded layout share one TimelineData).
// Node tracks are bound to paths relative to the node the timeline runs on,
// so the same data drives any tree with the same child names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "engine/layout/TimelineTrack.h"

namespace engine {

struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;  // inclusive
};

struct TimelineEventKey {
    int frame = 0;
    std::string name;
    std::string node;  // path of the node it belongs to ("" = none given)
};

struct TimelineNodeTracks {
    std::string path;  // "" = the node the timeline runs on
    std::vector<TimelineTrack> tracks;
};

// What a freshly loaded layout plays by itself (an idle loop of a board
// model added with no code to start it).
struct TimelinePlayOnLoad {
    std::string animation;  // "" = from frame 0 to the duration
    bool loop = true;
};

struct TimelineData {
    static constexpr float kDefaultFrameRate = 60.f;

    float frameRate = kDefaultFrameRate;
    float speed = 1.f;
    int duration = 0;  // last frame; "play from a frame" runs up to it
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineNodeTracks> nodes;
    std::vector<TimelineEventKey> events;  // by frame, file order within a frame
    std::optional<TimelinePlayOnLoad> playOnLoad;

    const TimelineAnimation* findAnimation(std::string_view name) const;

    // Reads a "timeline" object. Bad entries are skipped with one message
    // each in `errors`; what is good still plays.
    static std::shared_ptr<const TimelineData> fromJson(const rapidjson::Value& timeline,
                                                        std::vector<std::string>& errors);
};

}  // namespace engine
