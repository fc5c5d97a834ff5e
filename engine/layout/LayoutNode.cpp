/*
 * Runs an inner timeline as an action of the node that holds it, started by onEnter only while
 * started_ is still false.
 */
#include "engine/layout/LayoutNode.h"

namespace engine {

void LayoutNode::setTimeline(Ptr<Timeline> timeline, bool loop, bool autoPlay) {
    timeline_ = std::move(timeline);
    loop_ = loop;
    autoPlay_ = autoPlay;
}

void LayoutNode::startOwnTimeline() {
    started_ = true;
    if (!timeline_ || !autoPlay_ || timeline_->getTarget() == this) return;
    timeline_->setTag(getTag());
    runAction(timeline_);
    timeline_->gotoFrameAndPlay(0, loop_);
}

void LayoutNode::onEnter() {
    Node::onEnter();
    if (!started_) startOwnTimeline();
}

// started_ is not copied, so the copy can start its own timeline on first entry even when this
// node has already started.
Ptr<Node> LayoutNode::clone() const {
    Ptr<LayoutNode> copy = make<LayoutNode>();
    copy->fileName_ = fileName_;
    copy->timeline_ = timeline_ ? timeline_->copy() : nullptr;
    copy->loop_ = loop_;
    copy->autoPlay_ = autoPlay_;
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
