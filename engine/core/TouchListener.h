#pragma once
// One-by-one touch listener. onTouchBegan answers whether the listener
// claims the touch; only claimers get its moved/ended/cancelled phases. A
// claiming listener that swallows hides the touch from listeners behind it.
#include <functional>

#include "engine/core/EventListener.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Locations are in design coordinates (origin bottom-left).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

class TouchListener : public EventListener {
public:
    TouchListener() : EventListener(Type::Touch) {}
    static Ptr<TouchListener> create() { return make<TouchListener>(); }

    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool on) { swallow_ = on; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

private:
    bool swallow_ = false;
};

}  // namespace engine
