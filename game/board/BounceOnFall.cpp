/*
 * Plays a landing bounce as one tagged sequence of moves that grows with the landing speed, and
 * stops it by that tag when a new fall starts.
 */
#include "game/board/BounceOnFall.h"

#include "engine/actions/Actions.h"

void BounceOnFall::StartFall() {
    if (node_ && node_->getActionByTag(kBounceTag)) node_->stopActionByTag(kBounceTag);
}

void BounceOnFall::EndFall(float speed) {
    if (!node_) return;
    const engine::Vec2 p = node_->getPosition();
    // Speed 1000 gives h 8 and t 0.04 seconds.
    const float h = speed * 0.08f / 30.f * 3.f;
    const float t = h / 100.f * 1.5f / 3.f;
    auto bounce = engine::Sequence::create(engine::MoveTo::create(t, {p.x, p.y + h}), engine::MoveTo::create(t, p),
                                           engine::MoveTo::create(t / 3.f, {p.x, p.y + h / 3.f}),
                                           engine::MoveTo::create(t / 3.f, p));
    bounce->setTag(kBounceTag);
    node_->runAction(bounce);
}
