#include "game/ui/ExNode.h"

#include "engine/layout/LayoutNode.h"

ExNode::ExNode(engine::Node* node) : node_(node) {
    if (!node) return;
    auto* running = dynamic_cast<engine::Timeline*>(node->getActionByTag(node->getTag()));
    // A nested layout kept still ("autoPlay": false) has its timeline unstarted.
    auto* nested = dynamic_cast<engine::LayoutNode*>(node);
    timeline_ = engine::Ptr<engine::Timeline>(running ? running : nested ? nested->getTimeline() : nullptr);
}

bool ExNode::somethingRuns() const {
    const bool attached = node_->getActionByTag(node_->getTag()) == timeline_.get();
    const int others = node_->getNumberOfRunningActions() - (attached ? 1 : 0);
    // A timeline never finishes as an action; it counts as running only
    // while it plays.
    return others > 0 || (attached && timeline_->isPlaying());
}

void ExNode::runTimeLine() {
    if (!node_ || !timeline_ || somethingRuns()) return;
    if (node_->getActionByTag(node_->getTag()) != timeline_.get()) {
        timeline_->setTag(node_->getTag());
        node_->runAction(timeline_);
    }
    timeline_->gotoFrameAndPlay(0, true);
}
