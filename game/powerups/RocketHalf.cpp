/*
 * Builds one half of a rocket as a child of the rocket's sprite, with the trail as a child of the
 * half, so moving or hiding the half takes the trail along. Until Build() has run, showing,
 * flying, going home and the trail calls do nothing.
 */
#include "game/powerups/RocketHalf.h"

#include "engine/actions/Actions.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpPictures.h"

namespace {
// Treats the trail and its direct particle children alike; children of other kinds are passed
// over.
void ForTrail(engine::ParticleSystem* trail, bool start) {
    if (!trail) return;
    start ? trail->reset() : trail->stop();
    for (const engine::Ptr<engine::Node>& child : trail->getChildren()) {
        if (auto* stars = dynamic_cast<engine::ParticleSystem*>(child.get())) start ? stars->reset() : stars->stop();
    }
}
}  // namespace

void RocketHalf::Build(engine::Sprite& rocket, const std::string& picture, engine::Vec2 home_,
                       engine::Vec2 trailAnchor) {
    home = home_;
    sprite = engine::Sprite::create();
    PowerUpPictures::Show(*sprite, picture);
    rocket.addChild(sprite);
    trail = ParticleLibrary::getInstance().createRocketTrail();
    trail->setPosition(trailAnchor);
    sprite->addChild(trail, -1);  // the fire comes out from under the half
    GoHome();
}

void RocketHalf::Show(bool visible) {
    if (sprite) sprite->setVisible(visible);
}

void RocketHalf::StartTrail() { ForTrail(trail.get(), true); }
void RocketHalf::StopTrail() { ForTrail(trail.get(), false); }

void RocketHalf::GoHome() {
    if (!sprite) return;
    // Actions are stopped before the position is set, or a running MoveBy could carry the half
    // away from home again.
    sprite->stopAllActions();
    sprite->unscheduleAllCallbacks();
    sprite->setPosition(home);
    sprite->setVisible(false);
    StopTrail();
}

void RocketHalf::Fly(engine::Vec2 delta, float seconds) {
    if (sprite) sprite->runAction(engine::MoveBy::create(seconds, delta));
}
