#pragma once
// A decorative node of a layout (a map segment's waving flag) whose own
// looping timeline is started on demand: the map asks every time it
// refreshes, and a timeline that is already playing is left alone so the
// decoration never jumps back to frame 0. The layout loader runs a nested
// layout's timeline as the node's action tagged with the node's own tag;
// that is the timeline found here (or, for a nested layout kept still,
// the one it holds).
#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"

class ExNode {
public:
    explicit ExNode(engine::Node* node);

    engine::Node* getNode() const { return node_.get(); }
    bool hasTimeline() const { return static_cast<bool>(timeline_); }
    // Restarts the timeline from frame 0, looping, unless something plays
    // on the node already.
    void runTimeLine();

private:
    bool somethingRuns() const;

    engine::Ptr<engine::Node> node_;
    engine::Ptr<engine::Timeline> timeline_;
};
