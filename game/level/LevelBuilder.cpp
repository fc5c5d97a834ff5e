/*
 * Turns one level record into a playable board, hands out the items the board needs during play,
 * and takes the level down again. A build passes from the read result through a problem check to
 * BuildFromRecord, which creates the level, its grid, items, goals and refill groups, and then
 * points the shared managers at them. Items start in one factory call that also notes the cube
 * colours seen, and those colours later steer the tint of disco balls. A LevelContext owned by the
 * builder carries the active level and its scheduling nodes. A builder serves a single level: once
 * built it refuses another build, and tear-down does its work once.
 */
#include "game/level/LevelBuilder.h"
#include "game/level/LevelContext.h"
#include "game/obstacles/ObstacleSounds.h"
#include "game/powerups/SpecialItem.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"
#include "engine/platform/Log.h"
#include "game/board/BubbleController.h"
#include "game/board/CanCastShadowComponent.h"
#include "game/board/Cell.h"
#include "game/board/CollectorItemsController.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/IContainerItem.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/board/ListExt.h"
#include "game/board/MatchGroup.h"
#include "game/board/Mathf.h"
#include "game/board/TapListener.h"
#include "game/board/TiledEditorId.h"
#include "game/level/BorderBuilder.h"
#include "game/level/EndLevelBonus.h"
#include "game/level/Goal.h"
#include "game/level/ILevelScreen.h"
#include "game/level/ItemKinds.h"
#include "game/level/Level.h"
#include "game/level/LevelDataMetaSerializer.h"
#include "game/level/LevelProblemList.h"
#include "game/level/LevelValidator.h"
#include "game/powerups/DiscoBallItem.h"
#include "game/turn/HintManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/ShuffleManager.h"
#include "game/turn/conex/cnxFlowManager.h"

namespace {

// Cells are laid out 100 units apart inside the board node and shrink with it, so neighbours end
// up 77 units apart in the parent's space. Nine columns then take 693 units, which fits the design
// width of 720.
constexpr float kBoardScale = 0.77f;
constexpr float kCellSize = 100.f;
constexpr const char* kBackgroundName = "bg";
constexpr const char* kBackgroundImage = "image/levelbg/000.jpg";
constexpr engine::Size kDesignSize = {720.f, 1280.f};
constexpr engine::Color3 kBackgroundTint = {220, 220, 220};
// Disco ball ids run upward from here by colour index, so the colour with index 2 gets id 84 + 2 =
// 86.
constexpr TiledEditorId kFirstDiscoBallId = 84;
// Added to the reversed row order of magic hats in setCellItemSpritePosition. It keeps a hat's
// order at or above its base order for rows 0 to 10.
constexpr int kMagicHatOrderOffset = 10;

// Kinds that cover more than one cell; frames and walls never wrap them.
bool IsMultiCellKind(ItemType kind) {
    switch (kind) {
        case ItemType::CanToss:
        case ItemType::Soda:
        case ItemType::ColoredSoda:
        case ItemType::GiantPinata:
        case ItemType::GiantDuck:
        case ItemType::Blaster: return true;
        default: return false;
    }
}

// Errors are passed over here because the one caller has already turned back any record that is
// not buildable.
void LogWarnings(const std::vector<LevelProblem>& problems) {
    for (const LevelProblem& problem : problems) {
        if (!problem.IsError()) engine::logLine(problem.ToString());
    }
}

}  // namespace

LevelBuilder::LevelBuilder(IGoalPanel* scene_, engine::Ptr<engine::Node> layoutRoot_,
                           engine::Ptr<engine::Node> boardNode_)
    : scene(scene_),
      layoutRoot(std::move(layoutRoot_)),
      boardNode(std::move(boardNode_)),
      context(std::make_unique<LevelContext>()) {
    // Kept because BuildGrid moves the board node to centre the grid. The centring starts from
    // this position, and the destructor puts it back.
    if (boardNode) boardLayoutPosition = boardNode->getPosition();
    ItemKinds::Register(factory);
}

LevelBuilder::~LevelBuilder() {
    // Another builder may be the active one by now; this level goes in its own context.
    const LevelContext::Scope own(*context);
    // Does nothing when the owner has already called cleanUp, so an explicit tear-down followed by
    // destruction is fine.
    if (built) cleanUp();
    // Cells let go of their items before the level they count in goes.
    grid.reset();
    level.reset();
    // The board node goes back to the layout as it was given.
    if (boardNode && built) {
        boardNode->removeAllChildren();
        boardNode->setScale(1.f);
        boardNode->setPosition(boardLayoutPosition);
    }
}

// ---- building ----

LevelBuildResult LevelBuilder::buildLevel() { return buildLevel(LevelDataMetaSerializer::ReadLevel(CurrentLevelNo)); }

// The other build entry points end up here, so a record is accepted or refused by the same rule
// wherever it came from. The read result is taken by value because its data is moved on into the
// builder.
LevelBuildResult LevelBuilder::buildLevel(LevelReadResult read) {
    // The caller says why once; the log would say it a second time.
    if (!read.IsBuildable()) {
        std::string message = read.ProblemsText();
        // Gives the caller a reason to show even when the reader refused the level without
        // recording a problem.
        if (message.empty()) message = "the level could not be read";
        return LevelBuildResult::Failure(message);
    }
    LogWarnings(read.problems);
    return BuildFromRecord(std::move(read.data));
}

// Takes a record that is already in memory and runs the validator on it. The outcome is packed
// into the same result type the file reader gives, so buildLevel can judge both alike.
LevelBuildResult LevelBuilder::buildLevelData(std::unique_ptr<LevelMetaData> data) {
    if (!data) return LevelBuildResult::Failure("no level data");
    LevelProblemList problems("level " + std::to_string(CurrentLevelNo));
    LevelValidator::Check(*data, problems);
    LevelReadResult read;
    read.data = std::move(data);
    read.problems = problems.TakeProblems();
    return buildLevel(std::move(read));
}

LevelBuildResult LevelBuilder::build(int levelNumber, uint32_t seed) {
    // Set before the build because CreateAndSetCurrentLevel copies it into the new level, where
    // rules tied to a level number look for it.
    CurrentLevelNo = levelNumber;
    LevelReadResult read = LevelDataMetaSerializer::ReadLevel(levelNumber);
    Mathf::Random::Seed(seed);  // the build is the first to draw
    return buildLevel(std::move(read));
}

// Leaves CurrentLevelNo as it was, since a file path carries no number. The level therefore takes
// whatever number was set beforehand, and the rules for levels 2, 10 and 11 follow that number.
LevelBuildResult LevelBuilder::build(const std::string& levelFile, uint32_t seed) {
    LevelReadResult read = LevelDataMetaSerializer::ReadFile(levelFile);
    // Seeded after reading and right before building, so the draws for groups, colours and rockets
    // start from the given seed.
    Mathf::Random::Seed(seed);
    return buildLevel(std::move(read));
}

// The order matters: the record must be stored before the setups read it, and the per-level nodes
// must exist before the layout's children are listed. Both refusals come before any state changes,
// so a failed call leaves the builder as it was.
LevelBuildResult LevelBuilder::BuildFromRecord(std::unique_ptr<LevelMetaData> data) {
    // Neither built nor cleanedUp is ever set back to false, so a further level needs a new
    // builder.
    if (built) return LevelBuildResult::Failure("this builder has built its level already");
    if (!boardNode) return LevelBuildResult::Failure("no board node to build on");
    GameServices::current().userPlayedALevel = true;
    IsLevelDataLoaded = false;
    levelData = std::move(data);
    DressBackground();
    BackgroundAssetsLoaded = true;
    IsLevelDataLoaded = true;
    // Raised before the setups run, because cleanUp and the destructor's board reset do nothing
    // while it is false. Should a setup step throw, what was made up to then can still be torn
    // down.
    built = true;
    SceneReloadedSetups();
    CreatePerLevelNodes();
    if (layoutRoot) {
        // Remembers what belongs under the layout root at the end of the build. cleanUp treats a
        // child that is not in this list as something left over from play and removes it, so nodes
        // meant to outlive the level must be present by now.
        for (const auto& child : layoutRoot->getChildren()) layoutChildrenAtBuild.push_back(child);
    }
    return LevelBuildResult::Success();
}

void LevelBuilder::DressBackground() {
    background = nullptr;
    // A layout without a root or without a background sprite is accepted. The background pointer
    // then stays null and the build goes on.
    if (!layoutRoot) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(layoutRoot->getChildByName(kBackgroundName));
    if (!sprite) return;
    background = sprite;
    sprite->setTexture(kBackgroundImage);
    // The size check prevents a division by zero when the image did not load. Width and height
    // scale separately to fill the design area: a 1440 by 2560 texture gets 720 / 1440 = 0.5 and
    // 1280 / 2560 = 0.5, and other proportions are stretched.
    if (engine::Texture* texture = sprite->getTexture();
        texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        sprite->setScale(kDesignSize.width / static_cast<float>(texture->getPixelsWide()),
                         kDesignSize.height / static_cast<float>(texture->getPixelsHigh()));
    }
    sprite->setColor(kBackgroundTint);
}

// Makes the two nodes that carry this level's timed work and publishes them in the context. They
// go under the layout root, or beside the board when there is no root. With no parent at all they
// stay detached, held by the members.
void LevelBuilder::CreatePerLevelNodes() {
    engine::Node* parent = layoutRoot ? layoutRoot.get() : boardNode->getParent();
    schedulerNode = engine::Node::create();
    pmUpdateNode = engine::Node::create();
    if (parent) {
        parent->addChild(schedulerNode);
        parent->addChild(pmUpdateNode);
    }
    context->schedulerNode = schedulerNode.get();
    conex::cnxFlowManager::reset();
    context->pmUpdateNode = pmUpdateNode.get();
    conex::cnxFlowManager::scheduleUpdater(*pmUpdateNode);
}

// Brings shared state to the start of a level in three stages: forget the previous level, create
// the new one, then connect the managers. The managers come last because they are handed a level
// whose grid, goals and boosters are already in place.
void LevelBuilder::SceneReloadedSetups() {
    musicStarted = false;
    context->activeLevel = nullptr;
    currentLevel = nullptr;

    // These resets must precede the creation of the level, which already adds bubbles and creates
    // items. Run afterwards, they could wipe what the new board has just registered.
    BubbleController::getInstance().Reset();
    CollectorItemsController::getInstance().Reset();
    Cell::ResetSharedFrameGuards();
    ObstacleSounds::ResetFrameGuards();

    CreateAndSetCurrentLevel();
    currentLevel->set_Builder(this);
    if (levelScreen) {
        currentLevel->set_Screen(levelScreen);
        levelScreen->setMovesLeft(currentLevel->get_MovesLeft());
    }
    // Checked before the chosen boosters are placed. AreThereAvailableMatches also accepts a
    // special item that can be tapped, so a booster placed first could hide a board without any
    // matching cubes.
    if (!AreThereAvailableMatches(currentLevel)) TryCreateAMatch(currentLevel);

    PopulateSelectedPreLevelItems({});

    TapListener::ResetCount();
    FallManager& falls = FallManager::getInstance();
    falls.set_LevelBuilder(this);
    falls.SceneReloadedSetups();
    ScoreManager::getInstance().SceneReloadedSetups(currentLevel);
    EndLevelBonus::ServeLevel(*currentLevel);
    SpecialItem::ResetEffectsInProgress();
    ShuffleManager::getInstance().SceneReloadedSetups();
    HintManager::getInstance().SceneReloadedSetups(this);
}

ItemGroupMap LevelBuilder::CreateItemGroups(const LevelMetaData* data) {
    return data ? ItemGroupMap(*data) : ItemGroupMap();
}

// Fills the level in dependency order: groups before the grid, because cells draw their items from
// them, and linked cells before the refill groups, because those are attached to the top cells
// LinkCells finds.
void LevelBuilder::CreateAndSetCurrentLevel() {
    // The grid goes before the level it points to is replaced, in the same order the destructor
    // uses.
    grid.reset();
    level = std::make_unique<Level>();
    level->levelNumber = CurrentLevelNo;
    level->set_Groups(CreateItemGroups(levelData.get()));
    level->moveCount = levelData->moveCount;
    level->fileMoveCount = levelData->moveCount;
    level->stars = levelData->stars;
    level->name = levelData->name;
    level->set_Builder(this);
    level->set_PotionColors(PotionColors(*levelData));
    // Set before BuildGrid, since every item created there asks LevelForItems which level should
    // count its colour and receive OnItemCreated.
    currentLevel = level.get();
    context->activeLevel = currentLevel;

    grid = BuildGrid(levelData->width, levelData->height, level->get_Groups());
    grid->level = level.get();
    level->set_Grid(grid.get());

    std::vector<Cell*> topCells;
    LinkCells(topCells);
    CreateGoals(*level);
    UpdateFillLayerGroups(level.get(), topCells);
}

// Links the finished grid and collects the topmost cell of each column that has an existing cell,
// ordered by column from low X to high. Those are the cells where refills enter.
void LevelBuilder::LinkCells(std::vector<Cell*>& topCells) {
    grid->LinkCells();  // fall cells, the cells above and below, frozen positions
    std::map<int, Cell*> topOfColumn;
    for (Cell* cell : grid->WalkOnExistings()) {
        if (!cell->cellAbove) {
            Cell*& top = topOfColumn[cell->X];
            // A column can offer more than one cell with nothing above it. If they sit at Y 3 and
            // Y 8, the one at Y 8 wins, whatever order the walk visits them in.
            if (!top || cell->Y > top->Y) top = cell;
        }
        if (cell->get_HasItem() && cell->get_CurrentItem()->CanCastShadow()) {
            if (CanCastShadowComponent::CanCastShadow(cell)) {
                CanCastShadowComponent::CastShadow();
            } else {
                CanCastShadowComponent::HideShadow();
            }
        }
    }
    for (const auto& [column, cell] : topOfColumn) topCells.push_back(cell);
    // Multi-cell obstacles (billboards, stones, walls) link here once
    // their kinds exist.
}

void LevelBuilder::CreateGoals(Level& target) {
    std::vector<Goal> goals;
    for (const GoalMetaData& record : levelData->goals) {
        Goal goal(record.name, record.count);
        if (goal.Type == ItemType::None) continue;  // names no kind
        goals.push_back(goal);
    }
    const auto hasKind = [&goals](ItemType kind) {
        return std::any_of(goals.begin(), goals.end(), [kind](const Goal& goal) { return goal.Type == kind; });
    };
    // Soap blows bubbles: the panel shows them even when the file asks for none.
    if (hasKind(ItemType::Soap) && !hasKind(ItemType::Bubble) && goals.size() < 3) goals.emplace_back("bubblegoal", 0);
    // Sorted by display order; goals the start board already covers stop
    // their refill (the board was made before the goals).
    target.SetGoals(goals);
}

// Tells the top cells which item groups may drop through them. Groups with a positive drop
// interval are registered by id alone, while the others are registered with their ratio.
void LevelBuilder::UpdateFillLayerGroups(Level* target, const std::vector<Cell*>& topCells) {
    if (!target) return;
    ItemGroupMap& groups = target->get_Groups();
    if (groups.IsEmpty() || topCells.empty()) return;
    groups.AttachDropGroups(target);
    for (GroupId id : groups.GetIds()) {
        ItemGroup* group = groups.Find(id);
        if (!group || !group->get_UseForDrop()) continue;
        for (Cell* top : topCells) {
            // Set before the column test, so a single group used for drops makes every top cell a
            // refill cell, even in columns that group does not serve. If no group is used for
            // drops, this method marks none.
            top->isRefillCell = true;
            if (!group->DropsInColumn(top->X)) continue;
            if (group->get_DropInterval() > 0) {
                top->AddIntervalGroupId(id);
            } else {
                top->AddFillGroupId(id, group->get_Ratio());
            }
        }
    }
}

// Splits the map's rows into the board and the scripted refills above it, and returns the number
// of board rows. With a height of 12 and the marker at row 9, rows 0 to 8 form the board, row 9 is
// used up by the marker, and rows 10 and 11 become refills. Without a marker the whole height is
// board and no refills are stored.
int LevelBuilder::ReadPredefinedFills(int width, int height, ItemGroupMap& groups) {
    int markerRow = -1;
    // The marker is looked for in column 0 alone, and the lowest row that has it wins.
    for (int y = 0; y < height && markerRow < 0; ++y) {
        const CellMetaData* entry = levelData->CellAt(0, y);
        if (entry && entry->tiledObject.id == TiledEditorIds::FillLayerMarker) markerRow = y;
    }
    if (markerRow < 0) return height;

    std::map<int, std::deque<ItemDescription>> fills;
    for (int x = 0; x < width; ++x) {
        std::deque<ItemDescription>& queue = fills[x];
        for (int y = markerRow + 1; y < height; ++y) {
            const CellMetaData* entry = levelData->CellAt(x, y);
            if (!entry) continue;
            TiledEditorId id = entry->tiledObject.id;
            const GroupId groupId = TiledEditorIdAsGroupId(id);
            if (groupId != NoGroupId) {
                const ItemGroup* group = groups.Find(groupId);
                // A group marker is settled to a concrete item now, during the build, so the draw
                // comes from the build's seed and not from the moment the item drops.
                id = group ? group->GetRandomTiledId() : 0;
            }
            ItemDescription description(TiledEditorIdAsItemType(id), id);
            // Entries without a kind leave no gap in the queue: the next entry of that column
            // moves up to take the place.
            if (description.type == ItemType::None) continue;
            description.properties = ItemProperties::Parse(entry->tiledObject.properties);
            // Rows are read upward, so the entry nearest the marker is at the front of its
            // column's queue.
            queue.push_back(std::move(description));
        }
    }
    level->SetPredefinedFills(std::move(fills));
    return markerRow;
}

// Works in two passes: first every cell is made and placed in its column, then the items are
// created and set. The level must exist already, because the refills are stored in it and the grid
// points to it. The level receives this grid only after the method returns, so item creation
// cannot reach neighbours through the level.
std::unique_ptr<Grid> LevelBuilder::BuildGrid(int width, int height, ItemGroupMap& groups) {
    // The marker row and those above it never become cells. From here on the row count, not the
    // height, gives the size of the board.
    const int rows = ReadPredefinedFills(width, height, groups);
    Grid::Columns columns(static_cast<size_t>(std::max(width, 0)));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < rows; ++y) {
            auto cell = std::make_unique<Cell>();
            cell->X = x;
            cell->Y = y;
            cell->initRenderer(boardNode.get(), {x * kCellSize, y * kCellSize});
            const CellMetaData* entry = levelData->CellAt(x, y);
            if (entry && entry->bubbleCount > 0) cell->AddBubble(false);
            // A position without a record counts as a hole, just like one marked NoCell. The cell
            // object is still made, so X and Y keep matching the column and row index.
            cell->exists = entry && entry->tiledObject.id != TiledEditorIds::NoCell;
            columns[static_cast<size_t>(x)].push_back(std::move(cell));
        }
    }
    auto built_ = std::make_unique<Grid>(std::move(columns));
    built_->level = level.get();
    for (Cell* cell : built_->WalkOnAll()) {
        const CellMetaData* entry = levelData->CellAt(cell->X, cell->Y);
        if (!entry) continue;
        UpdateItemFromMetaData(cell, {entry->tiledObject.id, NoGroupId}, groups,
                               ItemProperties::Parse(entry->tiledObject.properties));
    }
    // The bubble and item-generator services take the grid here once they
    // exist.
    BorderBuilder(built_.get(), ImageLibrary::getInstance().borderSprites).Build();

    // Centre the board on its layout position.
    boardNode->setScale(kBoardScale);
    // Cell (0, 0) sits at the node's origin, so the node moves back by half the distance between
    // the outer cell centres. For 9 columns that is 8 * 100 * 0.5 * 0.77 = 308 units, which puts
    // the middle column, index 4, exactly on the layout position.
    boardNode->setPosition(boardLayoutPosition - engine::Vec2{(width - 1) * kCellSize * 0.5f * kBoardScale,
                                                              (rows - 1) * kCellSize * 0.5f * kBoardScale});
    return built_;
}

// Puts the recorded item into its cell. A group marker is first exchanged for a random id from
// that group, and the group id travels on in the description so the item can still be traced to
// it. Non-existing cells, and ids the factory makes nothing for, are left without an item.
void LevelBuilder::UpdateItemFromMetaData(Cell* cell, CellData data, ItemGroupMap& groups,
                                          const ItemProperties& properties) {
    if (const GroupId groupId = TiledEditorIdAsGroupId(data.editorId); groupId != NoGroupId) {
        if (const ItemGroup* group = groups.Find(groupId)) {
            data.editorId = group->GetRandomTiledId();
            data.groupId = groupId;
        } else {
            engine::logLine("LevelBuilder: " + cell->ToString() + " names group marker " +
                            std::to_string(data.editorId) + " of a group the level does not have");
        }
    }
    if (!cell->exists) return;
    engine::Ptr<Item> item;
    if (data.editorId == TiledEditorIds::WallOnly) {
        // An existing cell that holds only a wall, when it has one.
        if (!properties.wall.empty()) {
            ItemDescription description(ItemType::Wall, data.editorId);
            description.properties = properties;
            // Goes past CreateItem on purpose: that method wraps an item whose properties name a
            // wall, so this wall would end up inside a second one. The two creation callbacks
            // therefore have to be called here.
            item = CreateItemInternal(description);
            if (item) {
                item->AfterPoolInit();
                item->OnItemCreated(LevelForItems());
            }
        }
    } else {
        ItemDescription description(TiledEditorIdAsItemType(data.editorId), data.editorId, data.groupId);
        description.properties = properties;
        item = CreateItem(description);
    }
    if (!item) return;
    cell->set_CurrentItem(item.get());
    setCellItemSpritePosition(cell, item.get());
}

// ---- the factory ----

Level* LevelBuilder::LevelForItems() const { return currentLevel ? currentLevel : get_ActiveLevel(); }

// The common first step for plain items and containers. It records solid colours in the level,
// which is where PickDiscoColour later finds them. The item is not ready yet: the caller must
// follow with AfterPoolInit and then OnItemCreated.
engine::Ptr<Item> LevelBuilder::CreateItemInternal(const ItemDescription& description) {
    engine::Ptr<Item> item = factory.Create(description, boardNode.get());
    if (item && IsSolidColorItemType(item->GetItemType())) {
        if (Level* target = LevelForItems()) target->AddColourSeen(item->GetMatchType());
    }
    return item;
}

engine::Ptr<Item> LevelBuilder::CreateItem(const ItemDescription& description) {
    engine::Ptr<Item> item = CreateItemInternal(description);
    if (!item) return nullptr;
    item->AfterPoolInit();
    item->OnItemCreated(LevelForItems());
    const ItemProperties* properties = description.get_Properties();
    if (!properties || (!properties->frame && properties->wall.empty())) return item;
    if (IsMultiCellKind(description.type)) {
        engine::logLine("LevelBuilder: frame and wall are ignored on multi-cell kind " +
                        std::to_string(ItemTypeIndex(description.type)));
        return item;
    }
    // The frame goes on first and the wall second, so with both the wall is outermost and holds
    // the frame, which holds the item. The caller receives the outer container, and that is what
    // belongs in the cell.
    if (properties->frame) item = Wrap(item, ItemType::Frame, *properties);
    if (!properties->wall.empty()) item = Wrap(item, ItemType::Wall, *properties);
    return item;
}

// Puts an item inside a container and returns the container. When that is not possible the inner
// item comes back unchanged, so a failed wrap costs the frame or wall but never the item.
engine::Ptr<Item> LevelBuilder::Wrap(engine::Ptr<Item> inner, ItemType containerKind,
                                     const ItemProperties& properties) {
    ItemDescription description(containerKind);
    description.properties = properties;
    engine::Ptr<Item> container = CreateItemInternal(description);
    if (!container) return inner;  // no wrapper class yet: the item stays bare
    auto* holder = dynamic_cast<IContainerItem*>(container.get());
    if (!holder) {
        engine::logLine("LevelBuilder: kind " + std::to_string(ItemTypeIndex(containerKind)) +
                        " cannot hold an item; not wrapped");
        // The container was created with the board node as its parent, so its node has to be taken
        // out or it could stay visible on the board with no cell owning it.
        if (engine::Node* node = container->GetDisplayNode()) node->removeFromParent();
        return inner;
    }
    // Filled before the two callbacks, so the container already knows its content when they run.
    holder->SetInnerItem(inner.get());
    container->AfterPoolInit();
    container->OnItemCreated(LevelForItems());
    engine::Node* innerNode = inner->GetDisplayNode();
    engine::Node* into = holder->GetInnerNodeParent();
    if (innerNode && into) {
        // Holds a reference while the node has no parent. Without it, leaving the old parent could
        // free the node before the new one takes it.
        engine::Ptr<engine::Node> keep(innerNode);
        innerNode->removeFromParent(false);
        into->addChild(keep);
        // The inner node now counts its position from the container, so zero centres it there. The
        // container's own node gets the cell position later.
        keep->setPosition({0.f, 0.f});
    }
    return container;
}

engine::Ptr<Item> LevelBuilder::CreateItemFromItemGroupEntry(const ItemDescription& description) {
    return CreateItem(description);
}

// Creates an item from its kind alone, with no properties and so no frame or wall. The cell is
// left untouched when it returns false.
bool LevelBuilder::CreateItemAtCell(ItemType kind, Cell* cell) {
    if (!cell) return false;
    engine::Ptr<Item> item = CreateItemInternal(ItemDescription(kind));
    if (!item) return false;
    item->AfterPoolInit();
    item->OnItemCreated(LevelForItems());
    cell->set_CurrentItem(item.get());
    setCellItemSpritePosition(cell, item.get());
    return true;
}

void LevelBuilder::setCellItemSpritePosition(Cell* cell, Item* item) {
    engine::Node* node = getItemSprite(item);
    if (!cell || !node) return;
    node->setPosition(cell->GetFrozenPosition());
    const bool magicHat = item->GetItemType() == ItemType::MagicHat;
    // Ordinary items in higher rows are drawn over those below them. Magic hats reverse this: with
    // the same base order B, a hat in row 3 gets B + 7 and one in row 5 gets B + 5, so the lower
    // hat is in front.
    node->setLocalZOrder(magicHat ? item->get_BaseDrawOrder() - cell->Y + kMagicHatOrderOffset
                                  : item->get_BaseDrawOrder() + cell->Y);
}

engine::Node* LevelBuilder::getItemSprite(Item* item) { return item ? item->GetDisplayNode() : nullptr; }

// Applies the level-specific rocket directions and leaves everything else to
// CreateSpecialItemWithoutCell. The cell is used for choosing a direction only; putting the item
// into it is up to the caller.
engine::Ptr<Item> LevelBuilder::CreateSpecialItem(ItemType kind, MatchType colour, engine::Vec2 position, Cell* cell) {
    Level* target = LevelForItems();
    const int levelNumber = target ? target->levelNumber : CurrentLevelNo;
    if (kind == ItemType::Rocket && cell && levelNumber == 2) {
        // The tutorial level shows each direction where it helps.
        const int x = cell->X;
        const int y = cell->Y;
        // Vertical covers columns 0 and 1 from row 4 up, and columns 2 to 4 in rows 3 to 6. A
        // rocket at (3, 4) is vertical, one at (6, 1) is horizontal by the next test, and one at
        // (3, 7) fits neither and is drawn at random.
        if ((x <= 1 && y >= 4) || (x >= 2 && x <= 4 && y >= 3 && y <= 6)) return CreateVerticallRocket(position);
        if (x >= 5 && y <= 2) return CreateHorizantalRocket(position);
        return CreateRandomRocket(position);
    }
    if (kind == ItemType::Rocket && levelNumber == 11 && target) {
        for (const Goal& goal : target->get_Goals()) {
            // Holds as long as the duck goal still has a count left. Once it reaches 0, rockets in
            // this level go back to a random direction.
            if (goal.Type == ItemType::GiantDuck && goal.Count > 0) return CreateVerticallRocket(position);
        }
    }
    return CreateSpecialItemWithoutCell(kind, colour, position);
}

// Makes a disco ball, rocket or bomb at a free position and returns null for any other kind. A
// colour that is not a cube colour is replaced for disco balls, because their id is computed from
// the colour's index.
engine::Ptr<Item> LevelBuilder::CreateSpecialItemWithoutCell(ItemType kind, MatchType colour, engine::Vec2 position) {
    engine::Ptr<Item> item;
    switch (kind) {
        case ItemType::DiscoBall: {
            const MatchType tint = IsCubeColor(colour) ? colour : PickDiscoColour();
            item = CreateItem(ItemDescription(kind, kFirstDiscoBallId + MatchTypeIndex(tint)));
            break;
        }
        case ItemType::Rocket: return CreateRandomRocket(position);
        case ItemType::Bomb: item = CreateItem(ItemDescription(kind)); break;
        default: return nullptr;
    }
    if (engine::Node* node = getItemSprite(item.get())) node->setPosition(position);
    return item;
}

MatchType LevelBuilder::PickDiscoColour() {
    // Uniform among the colours seen; else the groups' cube colours; else any.
    std::vector<MatchType> colours;
    if (Level* target = LevelForItems()) {
        colours.assign(target->get_ColoursSeen().begin(), target->get_ColoursSeen().end());
    }
    if (colours.empty() && levelData) {
        // A set, so a colour that appears in several groups is counted once and gets the same
        // chance as the others.
        std::set<MatchType> fromGroups;
        for (const GroupMetaData& group : levelData->groups) {
            for (const TiledObjectMetaData& entry : group.items) {
                const MatchType colour = ItemTypeAsMatchType(TiledEditorIdAsItemType(entry.id));
                if (IsCubeColor(colour)) fromGroups.insert(colour);
            }
        }
        colours.assign(fromGroups.begin(), fromGroups.end());
    }
    if (colours.empty()) return static_cast<MatchType>(Mathf::Random::Range(0, MatchTypeCount));
    return colours[static_cast<size_t>(Mathf::Random::Range(0, static_cast<int>(colours.size())))];
}

engine::Ptr<Item> LevelBuilder::CreateRandomRocket(engine::Vec2 position) {
    // Range leaves out its upper bound, as the index draw in PickDiscoColour also relies on. The
    // draws 0 to 4 give a horizontal rocket and 5 to 9 a vertical one, an even chance.
    return Mathf::Random::Range(0, 10) < 5 ? CreateHorizantalRocket(position) : CreateVerticallRocket(position);
}

engine::Ptr<Item> LevelBuilder::CreateVerticallRocket(engine::Vec2 position) {
    engine::Ptr<Item> item = CreateItem(ItemDescription(ItemType::Rocket, TiledEditorIds::VerticalRocket));
    if (engine::Node* node = getItemSprite(item.get())) node->setPosition(position);
    return item;
}

engine::Ptr<Item> LevelBuilder::CreateHorizantalRocket(engine::Vec2 position) {
    engine::Ptr<Item> item = CreateItem(ItemDescription(ItemType::Rocket, TiledEditorIds::HorizontalRocket));
    if (engine::Node* node = getItemSprite(item.get())) node->setPosition(position);
    return item;
}

// Creates the item for two power-ups combined, using the combo type the match group has worked
// out. The result is null without a group or a combo type. A combo without a display node is
// returned as it is, neither tinted nor positioned.
engine::Ptr<Item> LevelBuilder::CreateComboItem(MatchGroup* group, engine::Vec2 position) {
    if (!group || group->comboType == ItemType::None) return nullptr;
    engine::Ptr<Item> combo = CreateItem(ItemDescription(group->comboType));
    engine::Node* node = getItemSprite(combo.get());
    if (!node) return combo;
    if (group->comboType == ItemType::DiscoBallAndBomb || group->comboType == ItemType::DiscoBallAndRocket) {
        // The combo works on the colour of the group's first disco ball; a
        // ball without a colour would make it target nothing.
        Item* first = group->GetFirstDiscoBall();
        MatchType colour = first ? static_cast<DiscoBallItem*>(first)->get_Colour() : MatchType::None;
        if (!IsCubeColor(colour)) colour = PickDiscoColour();
        if (auto* disco = dynamic_cast<DiscoBallItem*>(combo.get())) disco->SetTintColor(colour);
    }
    node->setPosition(position);
    return combo;
}

// ---- the start board ----

bool LevelBuilder::AreThereAvailableMatches(Level* target) {
    Grid* board = target ? target->get_Grid() : nullptr;
    if (!board) return false;
    std::vector<MatchGroupPtr> groups;
    board->PopulateAllMatchesIntoList(groups);
    for (const MatchGroupPtr& group : groups) {
        if (group->CanExplode) return true;
        Cell* clicked = group->ClickedCell;
        if (clicked && clicked->get_HasItem() && clicked->get_CurrentItem()->IsSpecialItem()) return true;
    }
    return false;
}

// Gives the id as written in the level record, not the item now in the cell. TryCreateAMatch uses
// it to tell cells filled by a group draw from those the file fixes to one item.
TiledEditorId LevelBuilder::FileEditorId(const Cell* cell) const {
    const CellMetaData* entry = cell && levelData ? levelData->CellAt(cell->X, cell->Y) : nullptr;
    return entry ? entry->tiledObject.id : TiledEditorIds::NoCell;
}

// Changes one cell so that two neighbours share a colour. Both must come from the same group
// marker, so a cell the file gives a definite item is not repainted. If no such pair exists, the
// board stays as it is.
void LevelBuilder::TryCreateAMatch(Level* target) {
    Grid* board = target ? target->get_Grid() : nullptr;
    if (!board) return;
    for (Cell* cell : board->WalkOnExistings()) {
        if (!cell->get_HasItem()) continue;
        const ItemType kind = cell->get_CurrentItem()->GetItemType();
        const GroupId group = TiledEditorIdAsGroupId(FileEditorId(cell));
        if (!IsSolidColorItemType(kind) || group == NoGroupId) continue;
        // Looking right and up is enough: the pair with the left or lower neighbour is met when
        // the walk visits that other cell.
        for (Cell* neighbour : {board->GetCell(cell->X + 1, cell->Y), board->GetCell(cell->X, cell->Y + 1)}) {
            if (!neighbour || !neighbour->exists || !neighbour->get_HasItem()) continue;
            if (TiledEditorIdAsGroupId(FileEditorId(neighbour)) != group) continue;
            engine::Ptr<Item> old(neighbour->get_CurrentItem());
            // Made before the old item is removed, so a failed creation leaves the neighbour's
            // item in place.
            engine::Ptr<Item> repainted = CreateItem(ItemDescription(kind));
            if (!repainted) return;
            old->RemoveSelf();
            target->DecreaseItemCountOnGrid(old->GetItemType());  // replaced, not collected
            neighbour->set_CurrentItem(repainted.get());
            setCellItemSpritePosition(neighbour, repainted.get());
            return;
        }
    }
}

// Places the boosters chosen before the level and reports those that found a cell. The choice is a
// set of bits, so several can be picked together. It is cleared at the end, including any that
// could not be placed, which makes a second call do nothing.
void LevelBuilder::PopulateSelectedPreLevelItems(const std::vector<Cell*>& cellsToAvoid) {
    if (selectedPreLevelItems == 0) return;
    std::vector<ItemType> chosen;
    if (selectedPreLevelItems & PreLevelRocket) chosen.push_back(ItemType::Rocket);
    if (selectedPreLevelItems & PreLevelBomb) chosen.push_back(ItemType::Bomb);
    if (selectedPreLevelItems & PreLevelDiscoBall) chosen.push_back(ItemType::DiscoBall);
    std::vector<Cell*> avoid = cellsToAvoid;
    if (currentLevel && currentLevel->levelNumber == 10 && grid) {
        // Keeps the cell at column 4, row 0 out of the draw on level 10, so no booster replaces
        // the item there.
        if (Cell* tutorialCell = grid->GetCell(4, 0)) avoid.push_back(tutorialCell);
    }
    const std::vector<bool> placed = CreateSelectedSpecialItems(chosen, {}, avoid);
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (placed[i] && onPreLevelItemPlaced) onPreLevelItemPlaced(chosen[i]);
    }
    selectedPreLevelItems = 0;
}

// Turns randomly picked replaceable items into special ones, one cell for each requested kind.
// Extra kinds come first in line, so they are served first when cells are short. The result covers
// kinds alone: with 1 extra and 3 kinds, four flags are kept and the last three returned.
std::vector<bool> LevelBuilder::CreateSelectedSpecialItems(const std::vector<ItemType>& kinds,
                                                           const std::vector<ItemType>& extraKinds,
                                                           const std::vector<Cell*>& cellsToAvoid) {
    std::vector<ItemType> all = extraKinds;
    all.insert(all.end(), kinds.begin(), kinds.end());
    std::vector<bool> placed(all.size(), false);
    if (!grid) return {placed.begin() + static_cast<long>(extraKinds.size()), placed.end()};

    std::vector<Cell*> candidates;
    for (Cell* cell : grid->WalkOnExistings()) {
        if (!cell->get_HasItem() || !cell->get_CurrentItem()->CanBeReplacedByPreLevelBooster()) continue;
        if (std::find(cellsToAvoid.begin(), cellsToAvoid.end(), cell) != cellsToAvoid.end()) continue;
        candidates.push_back(cell);
    }
    ListExt_Shuffle(candidates);

    // Nothing is tapped or falls while cubes turn into power-ups.
    const TapListener::BlockScope noTaps;
    const FallManager::FallBlockScope noFalls;
    // Stops at the shorter list: with three kinds and two free cells, the third keeps its false
    // flag.
    for (size_t i = 0; i < all.size() && i < candidates.size(); ++i) {
        Cell* cell = candidates[i];
        // Keeps the replaced item alive past RemoveSelf, because its type is still needed for the
        // level's count afterwards.
        engine::Ptr<Item> cube(cell->get_CurrentItem());
        MatchType colour = cube->GetMatchType();
        if (!IsCubeColor(colour)) colour = static_cast<MatchType>(Mathf::Random::Range(0, MatchTypeCount));
        engine::Ptr<Item> special = CreateSpecialItem(all[i], colour, cell->GetFrozenPosition(), cell);
        // The candidate is used up even though nothing was made. The next kind goes on to the next
        // cell, and this one keeps its item.
        if (!special) continue;
        cell->set_CurrentItem(special.get());
        setCellItemSpritePosition(cell, special.get());
        CanCastShadowComponent::CastShadowIfPossible(cell);
        cube->RemoveSelf();
        if (currentLevel) currentLevel->DecreaseItemCountOnGrid(cube->GetItemType());  // replaced, not collected
        placed[i] = true;
    }
    return {placed.begin() + static_cast<long>(extraKinds.size()), placed.end()};
}

// ---- tear-down ----

void LevelBuilder::cleanUp() {
    if (!built || cleanedUp) return;
    cleanedUp = true;
    // The manager clean-ups below are static calls without a level argument, so this builder's
    // context is made the active one while they run.
    const LevelContext::Scope own(*context);
    // Flows first: their steps were written for this level.
    conex::cnxFlowManager::cleanUp(pmUpdateNode.get());
    // Then every deferred callback that could reach the level or a manager:
    // actions on the board, the per-level scheduler node, and the flights
    // and effects the board left under the layout root.
    if (boardNode) boardNode->cleanup();
    if (schedulerNode) {
        schedulerNode->cleanup();
        schedulerNode->removeFromParent();
    }
    if (layoutRoot) {
        // Gathered first and removed afterwards, because removing a child changes the list being
        // walked.
        std::vector<engine::Ptr<engine::Node>> leftovers;
        for (const auto& child : layoutRoot->getChildren()) {
            const bool fromLayout = std::find(layoutChildrenAtBuild.begin(), layoutChildrenAtBuild.end(), child) !=
                                    layoutChildrenAtBuild.end();
            if (!fromLayout) leftovers.push_back(child);
        }
        for (const auto& node : leftovers) {
            node->cleanup();
            node->removeFromParent();
        }
    }
    layoutChildrenAtBuild.clear();
    schedulerNode = nullptr;
    pmUpdateNode = nullptr;
    context->schedulerNode = nullptr;
    context->pmUpdateNode = nullptr;

    FallManager::cleanUp();
    ScoreManager::cleanUp();
    ShuffleManager::cleanUp();
    HintManager::cleanUp();
    if (level) level->cleanUp();
    // Cleared only if it still points to this builder's level, so a different level put there
    // meanwhile is kept.
    if (context->activeLevel == level.get()) context->activeLevel = nullptr;
}

// ---- the active level ----

BoardLevel* LevelBuilder::get_BoardLevel() const { return currentLevel; }

// Answers from whichever context is active at the moment, which need not be this builder's own.
// Callers must expect null when no context is active or it has no level.
Level* LevelBuilder::get_ActiveLevel() {
    const LevelContext* active = LevelContext::Active();
    // The builder puts only levels there.
    return active ? static_cast<Level*>(active->activeLevel) : nullptr;
}

// Without an active context the call has no effect, so a following get_ActiveLevel still returns
// null.
void LevelBuilder::set_ActiveLevel(Level* level) {
    if (LevelContext* active = LevelContext::Active()) active->activeLevel = level;
}

// Null before CreatePerLevelNodes has run for the active context and again after cleanUp, so
// callers must check before scheduling on it.
engine::Node* LevelBuilder::get_SchedulerNode() {
    const LevelContext* active = LevelContext::Active();
    return active ? active->schedulerNode : nullptr;
}

engine::Node* LevelBuilder::get_PmUpdateNode() {
    const LevelContext* active = LevelContext::Active();
    return active ? active->pmUpdateNode : nullptr;
}
