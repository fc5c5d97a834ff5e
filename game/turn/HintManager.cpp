/*
 * Scans the board's match groups, sets each cube's picture from its group and tallies what the
 * groups offer. Update() drives the scan and passes the tally to CheckBoard(), which on a quiet,
 * unfinished board either counts towards a shuffle or watches for the moves running out.
 * SceneReloadedSetups() has to supply the level first. The hintsEnabled flag gates it all: this
 * code clears it when the moves are gone or a shuffle is tried, and the shuffle's restore callback
 * sets it again.
 */
#include "game/turn/HintManager.h"

#include <algorithm>

#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/platform/Log.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardInPlay.h"
#include "game/board/BoardLevel.h"
#include "game/board/Cell.h"
#include "game/board/Ext.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/ISpecialItem.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/board/SolidColorItem.h"
#include "game/services/CounterCheck.h"
#include "game/services/LevelSlot.h"
#include "game/turn/ShuffleManager.h"
#include "game/turn/SlowCheckTime.h"

namespace {

// Indexed by MatchTypeIndex(), so the order has to follow the cube colours; the words become part
// of picture file names.
constexpr const char* kColourNames[MatchTypeCount] = {"yellow", "red", "blue", "green", "purple", "orange"};

// Slot of a power-up among the three marks; -1 for anything else.
int MarkIndex(ItemType powerUp) {
    switch (powerUp) {
        case ItemType::Rocket: return 0;
        case ItemType::Bomb: return 1;
        case ItemType::DiscoBall: return 2;
        default: return -1;
    }
}

constexpr const char* kMarkNames[3] = {"rocket", "bomb", "disco"};

}  // namespace

HintManager::HintManager() { groups.reserve(kGroupCapacity); }

HintManager& HintManager::getInstance() { return LevelSlot<HintManager>::Get("HintManager"); }

HintManager* HintManager::getIfExists() { return LevelSlot<HintManager>::IfExists(); }

void HintManager::cleanUp() { LevelSlot<HintManager>::Drop(); }

void HintManager::SceneReloadedSetups(BoardBuilder* builder) {
    levelBuilder = builder;
    groups.clear();
    BoardLevel* built = builder ? builder->get_BoardLevel() : nullptr;
    // This can still be null; Update() and StopSpecialItemMarks() check for that and do nothing.
    level = built ? built : BoardInPlay::Level();
    hintsEnabled = true;
    comboHintsEnabled = true;
    lastOutOfMovesFrame = 0;
    noShuffleCount = 0;
    stuckCount = 0;
    lastUpdateFrame = -1;
    // Sheets may have been loaded since the last level.
    marks = {};
    // The callback captures nothing, so it acts on whichever manager exists when the shuffle runs
    // it.
    ShuffleManager::getInstance().set_RestoreHints([] {
        if (HintManager* hints = getIfExists()) hints->set_HintsEnabled(true);
    });
}

void HintManager::DecreaseNoShuffleCount() { LowerCounter(noShuffleCount, "HintManager no-shuffle count"); }

std::string HintManager::MarkPictureName(MatchType colour, ItemType powerUp) {
    const int mark = MarkIndex(powerUp);
    // This check comes before the table lookups, which only cube colours and the three marks can
    // index. Red with a bomb gives "image/play/blockredbomb.png".
    if (!IsCubeColor(colour) || mark < 0) return {};
    return std::string("image/play/block") + kColourNames[MatchTypeIndex(colour)] + kMarkNames[mark] + ".png";
}

// ---- the scan ----

void HintManager::Update() {
    if (!hintsEnabled || SlowCheckTime::ShouldPass()) return;
    const int32_t frame = Ext_getCurrentFrame();
    Grid* grid = level ? level->get_Grid() : nullptr;
    // The frame is recorded only after this check, so a call turned away for want of a grid does
    // not use up the frame's scan.
    if (!grid || frame == lastUpdateFrame) return;
    lastUpdateFrame = frame;

    grid->PopulateAllMatchesIntoList(groups);
    Tally tally;
    for (const MatchGroupPtr& group : groups) ShowGroup(*group, tally);
    // Back to the pool before a shuffle can move anything the groups name.
    groups.clear();
    CheckBoard(tally, frame);
}

void HintManager::ShowGroup(const MatchGroup& group, Tally& tally) {
    Cell* main = group.ClickedCell;
    // Counts groups whose clicked cell holds a power-up, combo or not; HandleStuckBoard() uses it
    // to decide whether a refused shuffle leaves something to tap.
    if (main && main->get_HasItem() && main->get_CurrentItem()->IsSpecialItem()) ++tally.specials;

    bool comboShown = false;
    for (Cell* cell : group.cells) {
        if (!cell->get_HasItem()) continue;
        Item* item = cell->get_CurrentItem();
        if (comboHintsEnabled && item->IsSpecialItem() && !item->falling) {
            if (auto* special = item->AsSpecialItem()) {
                // Called with false as well, so a power-up is also told when its group is not a
                // combo.
                special->DisplayComboHint(group.isCombo);
                comboShown = comboShown || group.isCombo;
            }
        }
        if (item->CanBeMatchable()) {
            if (auto* cube = dynamic_cast<SolidColorItem*>(item)) ShowCubePicture(*cube, group);
        }
    }
    if (group.CanExplode) ++tally.playable;
    // A group adds at most one here however many of its power-ups glow, which keeps the number
    // comparable with the playable groups in CheckBoard().
    if (comboShown) ++tally.combos;
}

void HintManager::ShowCubePicture(SolidColorItem& cube, const MatchGroup& group) {
    if (!group.createsSpecialItem) {
        // Also takes away a mark left by an earlier scan once the group no longer makes a
        // power-up.
        ShowFrame(cube, NormalFrame(cube.colour));
        return;
    }
    // A group still moving may not be the group that lands: keep what it shows.
    if (group.containsMovingItem) return;
    engine::SpriteFrame* mark = MarkFrame(cube.colour, group.specialItemType);
    ShowFrame(cube, mark ? mark : NormalFrame(cube.colour));
}

// Does not touch hintsEnabled: while hints are on, the next scan can put the marks back.
void HintManager::StopSpecialItemMarks() {
    Grid* grid = level ? level->get_Grid() : nullptr;
    if (!grid) return;
    for (Cell* cell : grid->get_ExistingCells()) {
        if (!cell->get_HasItem()) continue;
        auto* cube = dynamic_cast<SolidColorItem*>(cell->get_CurrentItem());
        if (cube) ShowFrame(*cube, NormalFrame(cube->colour));
    }
}

// ---- the stuck board and the last move ----

void HintManager::CheckBoard(const Tally& tally, int32_t frame) {
    const bool finished = level->get_GoalsCompleted() || level->IsGoalsCompleted();
    if (finished || !IsBoardQuiet()) {
        stuckCount = 0;  // the count is of consecutive quiet updates
        return;
    }
    // With 4 playable groups and 1 glowing combo the counts differ and play goes on. Counts of 1
    // and 1 match just as 0 and 0 do, and both go to the stuck handling.
    if (tally.playable == tally.combos) {
        HandleStuckBoard(tally);
        return;
    }
    stuckCount = 0;
    if (!AreMovesUsedUp()) return;
    // It takes two scans in neighbouring frames to switch hints off. Out of moves at frame 41 is
    // only recorded; at frame 42 the record equals 42 - 1 and hints go off. A skipped frame
    // between two scans starts the pair again.
    if (lastOutOfMovesFrame == frame - 1) {
        hintsEnabled = false;
    } else {
        lastOutOfMovesFrame = frame;
    }
}

void HintManager::HandleStuckBoard(const Tally& tally) {
    Grid* grid = level->get_Grid();
    const std::vector<Cell*>& cells = grid->get_ExistingCells();
    // An effect holding a line, or a blaster on its way, will change the
    // board: a shuffle now would fight it.
    const auto holdsFalls = [](Cell* cell) { return !cell->CanItemsFallInside(); };
    // One cell that refuses falls is enough to hold the shuffle. The count then restarts at 0, so
    // the full wait runs again once the hold ends.
    const bool held = noShuffleCount > 0 || std::any_of(cells.begin(), cells.end(), holdsFalls);
    if (held) {
        stuckCount = 0;
        return;
    }
    // With a threshold of 20, twenty scans raise the count to 20 and the next one goes on to the
    // shuffle.
    if (stuckCount < stuckThreshold) {
        ++stuckCount;
        return;
    }
    stuckCount = 0;
    // Cleared before the shuffle is tried, so that a restore run during that call is not
    // overwritten. After a successful shuffle, scans stay off until hints are switched on again.
    hintsEnabled = false;
    const bool shuffled = ShuffleManager::TryShuffle(grid);
    // A refused board whose power-ups can still be tapped stays playable.
    if (!shuffled && tally.specials >= 1 && !AreMovesUsedUp()) hintsEnabled = true;
}

bool HintManager::IsBoardQuiet() const {
    const FallManager* falls = FallManager::getIfExists();
    // Without a manager nothing is counted as moving, so the board is quiet. Waiting blockers are
    // tested separately because AreThereActiveAnimations() does not include them.
    return !falls || (!falls->AreThereActiveAnimations() && falls->get_WaitingFallBlockers() == 0);
}

bool HintManager::AreMovesUsedUp() const { return level->get_MovesLeft() <= 0; }

// ---- pictures ----

engine::SpriteFrame* HintManager::MarkFrame(MatchType colour, ItemType powerUp) {
    const int mark = MarkIndex(powerUp);
    if (!IsCubeColor(colour) || mark < 0) return nullptr;
    // Each colour has three neighbouring slots, one per mark: blue (2) with a bomb (1) is slot 2 *
    // 3 + 1 = 7.
    MarkSlot& slot = marks[static_cast<size_t>(MatchTypeIndex(colour) * 3 + mark)];
    if (!slot.looked) {
        // Set whatever the lookup finds, so a missing picture is remembered too and not searched
        // for in every scan.
        slot.looked = true;
        const std::string name = MarkPictureName(colour, powerUp);
        slot.frame = engine::SpriteFrameCache::getInstance().resolve(name);
        if (!slot.frame) { engine::logOnce("missing mark: " + name, "missing picture: " + name + " (cube unmarked)"); }
    }
    return slot.frame.get();
}

engine::SpriteFrame* HintManager::NormalFrame(MatchType colour) {
    const ImageLibrary* library = ImageLibrary::getIfExists();
    const engine::Sprite* picture = library ? library->GetSolidColorSprite(MatchTypeIndex(colour)) : nullptr;
    return picture ? picture->getSpriteFrame().get() : nullptr;
}

// Only a change is applied, so a steady board leaves every sprite alone.
void HintManager::ShowFrame(SolidColorItem& cube, engine::SpriteFrame* frame) {
    // A null frame, as when the image library is gone, leaves the sprite with the picture it has.
    if (!frame || !cube.sprite || cube.sprite->getSpriteFrame().get() == frame) return;
    cube.sprite->setSpriteFrame(engine::Ptr<engine::SpriteFrame>(frame));
}
