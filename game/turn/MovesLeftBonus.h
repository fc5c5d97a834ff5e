#pragma once
// The moves-left bonus of a won level as the score manager holds it: the
// level makes it (it fires the level's rockets), the score keeps it until
// it ends or the level goes.
#include <functional>
#include <memory>

#include "engine/core/Geometry.h"

class MovesLeftBonus {
public:
    virtual ~MovesLeftBonus() = default;
    virtual bool IsFinished() const = 0;
    // Level tear-down: stops the bonus; its callbacks do nothing afterwards.
    virtual void Cancel() = 0;

    // Starts one for the level in play, from the moves counter's position.
    using Starter =
        std::function<std::shared_ptr<MovesLeftBonus>(engine::Vec2 movesLeftPos, std::function<void()> onFinished)>;
};
