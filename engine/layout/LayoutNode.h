#pragma once
// A layout file placed inside another one (an animated icon inside a
// dialog). It holds the inner file's nodes as its children and that file's
// timeline, which it plays from frame 0 as its own action tagged with the
// node's tag: on load, or for a deep copy when the copy first enters the
// stage. Stopping the node's actions (or cleanup) stops it for good.
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"

namespace engine {

class LayoutNode : public Node {
public:
    static Ptr<LayoutNode> create() { return make<LayoutNode>(); }

    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }

    // The inner timeline (nullptr when the file had none).
    Timeline* getTimeline() const { return timeline_.get(); }
    void setTimeline(Ptr<Timeline> timeline, bool loop, bool autoPlay);
    bool isTimelineLooped() const { return loop_; }
    bool isAutoPlay() const { return autoPlay_; }

    // Runs the inner timeline on this node (tag = the node's tag) from frame 0
    // when it auto-plays and is not running here already.
    void startOwnTimeline();

    void onEnter() override;
    Ptr<Node> clone() const override;

private:
    std::string fileName_;
    Ptr<Timeline> timeline_;
    bool loop_ = true;
    bool autoPlay_ = true;
    bool started_ = false;  // once per node: a stopped timeline stays stopped
};

}  // namespace engine
