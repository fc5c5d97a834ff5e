#include "game/board/TapListener.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"

int32_t TapListener::_blockRequests = 0;

namespace {
constexpr float kHalfCell = 50.f;
}  // namespace

bool TapListener::IsTapRefused() {
    Level* level = LevelBuilder::ActiveLevel;
    if (!level) return true;
    if (level->movesUsed >= level->moveCount) return true;
    if (level->IsGoalsCompleted()) return true;
    if (_blockRequests > 0) return true;
    return FallManager::getInstance().AreThereMechanicAnimations();
}

Cell* TapListener::GetTouchedCell(const engine::Touch& touch) {
    if (IsTapRefused()) return nullptr;
    Level* level = LevelBuilder::ActiveLevel;
    Grid* grid = level->get_Grid();
    LevelBuilder* builder = level->get_Builder();
    if (!grid || !builder || !builder->boardNode) return nullptr;
    return FindCellAt(*grid, builder->boardNode->convertToNodeSpace(touch.location));
}

Cell* TapListener::FindCellAt(const Grid& grid, engine::Vec2 point) {
    for (Cell* cell : grid.WalkOnAll()) {
        if (!cell->exists || !cell->get_HasItem()) continue;
        const float x = static_cast<float>(cell->X) * 100.f;
        const float y = static_cast<float>(cell->Y) * 100.f;
        if (point.x >= x - kHalfCell && point.x <= x + kHalfCell && point.y >= y - kHalfCell &&
            point.y <= y + kHalfCell) {
            return cell;
        }
    }
    return nullptr;
}

void TapListener::IncreaseBlockRequest() { ++_blockRequests; }

void TapListener::DecreaseBlockRequest() {
    if (_blockRequests <= 0) {
        // The clamp would hide an imbalance.
        engine::logLine("TapListener: block requests lowered below 0 (unmatched lower)");
        _blockRequests = 0;
        return;
    }
    --_blockRequests;
}

void TapListener::ResetCount() { _blockRequests = 0; }
