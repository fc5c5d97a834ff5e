/*
 * Queues the path of an item's fall and settles the item when the fall ends. Appending a cell
 * activates the animation and counts it with the fall manager, and landing, cleaning up or
 * destruction takes that count back. The registered flag pairs the raise with a single lower,
 * whichever way the fall ends.
 */
#include "game/turn/FallAnimation.h"

#include "game/board/Cell.h"
#include "game/board/Item.h"
#include "game/turn/FallListener.h"
#include "game/turn/FallManager.h"

FallAnimation::FallAnimation(Item* item_) : item(item_) { FallManager::getInstance().addFallAnimation(this); }

FallAnimation::~FallAnimation() {
    // With the manager already gone there is no count or list left to correct, and getInstance()
    // would create a new one.
    FallManager* manager = FallManager::getIfExists();
    if (!manager) return;
    // An animation destroyed in mid-fall gives its count back here, or AreThereFallingItems()
    // would stay true.
    if (active && registered) manager->RemoveOneFall();
    manager->removeFallAnimation(this);
}

void FallAnimation::AppendFallTo(Cell* cell, FallListener* listener_) {
    if (!cell) return;
    if (!active) {
        active = true;
        waypoints.clear();
        speed = 600.f;
        registered = false;
        atMaxSpeed = false;
        phase = FallPhase::Queued;
    }
    waypoints.push_back(cell->GetFrozenPosition());
    item->OnFallUpdated();
    // Past the queued phase only the path grows; the target and the listener stay as they were.
    if (phase != FallPhase::Queued) return;
    if (!registered) {
        registered = true;
        FallManager::getInstance().AddOneFall();
    }
    target = waypoints.front();
    listener = listener_;
}

void FallAnimation::Cancel() {
    if (!active || phase == FallPhase::Landed) return;
    // IsFalling() does not accept this phase, so code called from Land() already sees the fall as
    // over.
    phase = FallPhase::Landing;
    Land();
}

void FallAnimation::CleanMe() {
    if (!active) return;
    active = false;
    if (registered) {
        registered = false;
        FallManager::getInstance().RemoveOneFall();
    }
}

bool FallAnimation::IsFalling() const {
    return active && (phase == FallPhase::Queued || phase == FallPhase::Starting || phase == FallPhase::Falling);
}

void FallAnimation::Land() {
    if (engine::Node* node = item->GetDisplayNode()) node->setPosition(target);
    item->falling = false;
    item->entering = false;
    // The listener gets the speed of the fall, so this has to come before speed is zeroed below.
    if (listener) listener->EndFall(speed);
    item->OnFallEnded();
    if (Cell* cell = item->get_CurrentCell()) {
        Cell* below = cell->cellBelow;
        if (below && below->get_HasItem()) below->get_CurrentItem()->ReactToUpperFall();
        // Shadows are cast or hidden here once the shadow component draws.
    }
    speed = 0.f;
    phase = FallPhase::Landed;
    active = false;
    // The count drops after the listener and the items were told, so the board still counts as
    // busy while they react.
    if (registered) {
        registered = false;
        FallManager::getInstance().RemoveOneFall();
    }
}
