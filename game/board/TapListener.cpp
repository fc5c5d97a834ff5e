#include "game/board/TapListener.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/services/CounterCheck.h"
#include "game/services/LevelSlot.h"

namespace {
constexpr float kHalfCell = 50.f;

int32_t& BlockRequests() { return LevelSlot<TapListener::PerLevel>::Get("TapListener").blockRequests; }
}  // namespace

bool TapListener::IsTapRefused() {
    Level* level = LevelBuilder::get_ActiveLevel();
    if (!level) return true;
    if (level->movesUsed >= level->moveCount) return true;
    if (level->IsGoalsCompleted()) return true;
    if (BlockRequests() > 0) return true;
    return FallManager::getInstance().AreThereMechanicAnimations();
}

Cell* TapListener::GetTouchedCell(const engine::Touch& touch) {
    if (IsTapRefused()) return nullptr;
    Level* level = LevelBuilder::get_ActiveLevel();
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

void TapListener::IncreaseBlockRequest() { ++BlockRequests(); }

void TapListener::DecreaseBlockRequest() { LowerCounter(BlockRequests(), "TapListener block requests"); }

void TapListener::ResetCount() { BlockRequests() = 0; }

int32_t TapListener::get_BlockRequests() {
    const PerLevel* level = LevelSlot<PerLevel>::IfExists();
    return level ? level->blockRequests : 0;
}
