/*
 * Decides whether a tap counts and which cell it hits. GetTouchedCell first asks IsTapRefused,
 * then converts the touch to board node coordinates and lets FindCellAt search the grid. The block
 * count lives in the level's slot, so raising, lowering, resetting and reading it all reach one
 * number per level.
 */
#include "game/board/TapListener.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardInPlay.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/services/CounterCheck.h"
#include "game/services/LevelSlot.h"

namespace {
// Cells are centred on multiples of 100, so cell (2, 1) covers x 150..250 and y 50..150.
constexpr float kHalfCell = 50.f;

int32_t& BlockRequests() { return LevelSlot<TapListener::PerLevel>::Get("TapListener").blockRequests; }
}  // namespace

bool TapListener::IsTapRefused() {
    BoardLevel* level = BoardInPlay::Level();
    if (!level) return true;
    if (level->get_MovesLeft() <= 0) return true;
    if (level->IsGoalsCompleted()) return true;
    if (BlockRequests() > 0) return true;
    return FallManager::getInstance().AreThereMechanicAnimations();
}

Cell* TapListener::GetTouchedCell(const engine::Touch& touch) {
    if (IsTapRefused()) return nullptr;
    // Not null here, because IsTapRefused has already turned away a missing level.
    BoardLevel* level = BoardInPlay::Level();
    Grid* grid = level->get_Grid();
    BoardBuilder* builder = level->get_BoardBuilder();
    engine::Node* boardNode = builder ? builder->get_BoardNode() : nullptr;
    if (!grid || !boardNode) return nullptr;
    return FindCellAt(*grid, boardNode->convertToNodeSpace(touch.location));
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

// Looks the slot up with IfExists and answers 0 when there is none, while the other calls go
// through Get.
int32_t TapListener::get_BlockRequests() {
    const PerLevel* level = LevelSlot<PerLevel>::IfExists();
    return level ? level->blockRequests : 0;
}
