/*
 * Moves an item's node down through a queue of cell centres. AppendFallTo adds waypoints and
 * starts a fall when none is active; Update then steps it from Queued through Starting and Falling
 * to Landing. Land settles the item and lowers the fall manager's count before it tells the
 * listener, the item and the item below. The listed and registered flags record whether the
 * manager holds this animation and counts its fall, so one fall is not counted or lowered twice.
 */
#include "game/board/FallAnimation.h"

#include "engine/core/Node.h"
#include "game/board/CanCastShadowComponent.h"
#include "game/board/Cell.h"
#include "game/board/Ext.h"
#include "game/board/FallListener.h"
#include "game/board/FallManager.h"
#include "game/board/Item.h"

std::unique_ptr<FallAnimation> FallAnimation::create(Item* item) { return std::make_unique<FallAnimation>(item); }

FallAnimation::FallAnimation(Item* item_) : item(item_) {
    FallManager::getInstance().addFallAnimation(this);
    listed = true;
}

FallAnimation::~FallAnimation() {
    if (!listed) return;
    FallManager* manager = FallManager::getIfExists();
    if (!manager) return;
    // A fall cut short by destruction never reaches Land, so its count is given back here.
    if (active && registered) manager->RemoveOneFall();
    manager->removeFallAnimation(this);
}

void FallAnimation::OnManagerGone() {
    listed = false;
    // Cleared as well, so that a later Unregister cannot lower the count of another manager.
    registered = false;
}

void FallAnimation::AppendFallTo(Cell* cell, FallListener* listener_) {
    if (!cell) return;
    if (!listed) {
        // Kept by an item across a manager's tear-down.
        FallManager::getInstance().addFallAnimation(this);
        listed = true;
    }
    if (!active) {
        active = true;
        waypoints.clear();
        speed = kStartSpeed;
        registered = false;
        atMaxSpeed = false;
        phase = FallPhase::Queued;
    }
    waypoints.push_back(cell->GetFrozenPosition());
    item->OnFallUpdated();
    // Past Queued, a new cell is only one more waypoint; the fall keeps its target, listener and
    // count.
    if (phase != FallPhase::Queued) return;
    if (!registered) {
        registered = true;
        FallManager::getInstance().AddOneFall();
    }
    // Copied but not popped, so a Cancel before Starting already has a place to land; Starting
    // pops it.
    target = waypoints.front();
    listener = listener_;
}

void FallAnimation::Update() {
    if (!active) return;
    switch (phase) {
        case FallPhase::Queued:
            // Movement starts one frame after the first logical move.
            if (!waypoints.empty()) phase = FallPhase::Starting;
            break;
        case FallPhase::Starting:
            if (!waypoints.empty()) {
                target = waypoints.front();
                waypoints.pop_front();
            }
            phase = FallPhase::Falling;
            // The node does not move in this frame; Fall first runs at the next Update.
            if (listener) listener->StartFall();
            break;
        case FallPhase::Falling: Fall(); break;
        case FallPhase::Landing: Land(); break;
        case FallPhase::Landed: break;
    }
}

void FallAnimation::Fall() {
    const float dt = Ext_getFrameDeltaTime();
    engine::Node* node = item->GetDisplayNode();
    const engine::Vec2 current = node ? node->getPosition() : engine::Vec2{};
    // The speed before this frame's gain.
    const float displacement = speed * dt + kDisplacementGain * dt * dt;
    // With dt 0.02 the first falling frame moves 600 * 0.02 + 40 * 0.0004 = 12.016 points, and the
    // speed then rises to 680 for the next one.
    if (speed < kMaxSpeed && !atMaxSpeed) {
        speed += kAcceleration * dt;
        if (speed >= kMaxSpeed) {
            speed = kMaxSpeed;
            atMaxSpeed = true;
        }
    }
    const float newY = current.y - displacement;
    if (newY < target.y) {
        if (waypoints.empty()) {
            item->falling = false;
            phase = FallPhase::Landing;
            if (node) node->setPosition(target);
            // Runs Land within this same frame. Land may destroy this animation, so no member may
            // be touched afterwards.
            Update();
            return;
        }
        // Passing a cell on the way down: no snapping, the fall goes on.
        target = waypoints.front();
        waypoints.pop_front();
    }
    if (node) node->setPosition({current.x, newY});
}

void FallAnimation::Cancel() {
    if (!active || phase == FallPhase::Landed) return;
    phase = FallPhase::Landing;
    Land();
}

void FallAnimation::CleanMe() {
    if (!active) return;
    active = false;
    // Unlike Cancel, this tells neither the listener nor the item that the fall is over.
    Unregister();
}

bool FallAnimation::IsFalling() const {
    return active && (phase == FallPhase::Queued || phase == FallPhase::Starting || phase == FallPhase::Falling);
}

void FallAnimation::Land() {
    // Own state first: the item may be removed by what it is told below,
    // and its removal destroys this animation.
    engine::Ptr<Item> landed(item);
    FallListener* told = listener;
    // Saved because the speed is reset below, before the listener is given it.
    const float arrivalSpeed = speed;
    if (engine::Node* node = item->GetDisplayNode()) node->setPosition(target);
    item->falling = false;
    item->entering = false;
    speed = 0.f;
    phase = FallPhase::Landed;
    // Inactive before the calls below, so an AppendFallTo made during them starts a new fall
    // instead of lengthening this one.
    active = false;
    Unregister();

    if (told) told->EndFall(arrivalSpeed);
    landed->OnFallEnded();
    Cell* cell = landed->get_CurrentCell();
    if (!cell) return;
    Cell* below = cell->cellBelow;
    if (below && below->get_HasItem()) {
        Item* under = below->get_CurrentItem();
        under->ReactToUpperFall();
        if (!landed->CanCastShadow()) return;
        if (under->CanShadowDrop()) {
            CanCastShadowComponent::CastShadowIfPossible(cell);
        } else {
            CanCastShadowComponent::HideShadow();
        }
    } else if (landed->CanCastShadow()) {
        CanCastShadowComponent::HideShadow();
    }
}

void FallAnimation::Unregister() {
    if (!registered) return;
    registered = false;
    if (listed) FallManager::getInstance().RemoveOneFall();
}
