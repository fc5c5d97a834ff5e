#pragma once
// An animated layout an obstacle shows as its own display (tower, penguin,
// gift, barrel), with a copy of its timeline already running on it. Models
// the effect catalogue holds are copied from there; others are loaded. A
// missing file gives an empty node and an empty timeline, so the item still
// works and its animations simply show nothing.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/layout/Timeline.h"

struct ObstacleModel {
    engine::Ptr<engine::Node> node;
    engine::Ptr<engine::Timeline> timeline;

    static ObstacleModel Copy(const std::string& file);
    // Plays the named animation once; nothing when it is missing (logged once).
    void Play(const std::string& animation) const;
};
