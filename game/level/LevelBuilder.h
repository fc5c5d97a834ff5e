#pragma once
// Turns a level file into a playable board and owns the board's item
// factory. The play screen makes one builder per level with its goal panel,
// its layout root (flying copies of collected items go there) and its
// "board" node (cells and item sprites go there), then builds once.
//
// Ownership: the builder owns the level record, the Level and the Grid, and
// keeps them until it is destroyed with the scene. cleanUp() tears the level
// down in a safe order: flows first, then every action and callback on the
// board, the flying copies and the per-level nodes, and only then the
// per-level managers; so no deferred callback can reach a manager or level
// that is gone. Everything that lives for the level sits in the builder's
// LevelContext, made with the builder (and made active on its thread) and
// destroyed with it. A level file with errors is refused before anything is
// touched (no manager reset, no pre-level item used).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/board/BoardBuilder.h"
#include "game/board/ItemDescription.h"
#include "game/board/ItemFactory.h"
#include "game/board/ItemType.h"
#include "game/board/MatchType.h"
#include "game/level/ItemGroupMap.h"
#include "game/level/LevelMetaData.h"
#include "game/level/LevelReadResult.h"

class Cell;
class Grid;
class IGoalPanel;
class ILevelScreen;
class Item;
class Level;
class LevelContext;
class MatchGroup;

// What a build answers: the level is playable, or why it is not.
struct LevelBuildResult {
    bool ok = false;
    std::string message;  // empty on success

    explicit operator bool() const { return ok; }
    static LevelBuildResult Success() { return {true, {}}; }
    static LevelBuildResult Failure(std::string message) { return {false, std::move(message)}; }
};

class LevelBuilder : public BoardBuilder {
public:
    // Pre-level power-up bits of the player's choice.
    static constexpr int PreLevelRocket = 1;
    static constexpr int PreLevelBomb = 2;
    static constexpr int PreLevelDiscoBall = 4;

    LevelBuilder(IGoalPanel* scene_, engine::Ptr<engine::Node> layoutRoot_, engine::Ptr<engine::Node> boardNode_);
    ~LevelBuilder();
    LevelBuilder(const LevelBuilder&) = delete;
    LevelBuilder& operator=(const LevelBuilder&) = delete;

    // ---- building ----
    // Level CurrentLevelNo, "level/%04d" through the search paths.
    LevelBuildResult buildLevel();
    // A level already read (a file, a text); refused when it has errors.
    LevelBuildResult buildLevel(LevelReadResult read);
    // A record already loaded; checked again before it is used.
    LevelBuildResult buildLevelData(std::unique_ptr<LevelMetaData> data);
    // Seeds the random source right before the build (the build draws), so
    // the same seed gives the same board. A number plays "level/%04d"; a
    // path reads that file.
    LevelBuildResult build(int levelNumber, uint32_t seed);
    LevelBuildResult build(const std::string& levelFile, uint32_t seed);

    // Resets the per-level managers and creates the current level.
    void SceneReloadedSetups();
    void CreateAndSetCurrentLevel();
    static ItemGroupMap CreateItemGroups(const LevelMetaData* data);
    std::unique_ptr<Grid> BuildGrid(int width, int height, ItemGroupMap& groups);
    void UpdateFillLayerGroups(Level* level, const std::vector<Cell*>& topCells);

    // ---- the factory ----
    // The class of the kind with its node on the board node at the kind's
    // base order; none for a kind without a class.
    engine::Ptr<Item> CreateItemInternal(const ItemDescription& description) override;
    // CreateItemInternal, prepared and created for the level, then wrapped
    // in a frame and a wall when the properties ask for them.
    engine::Ptr<Item> CreateItem(const ItemDescription& description) override;
    engine::Ptr<Item> CreateItemFromItemGroupEntry(const ItemDescription& description);
    // Built with editor id 0 and no wrappers, put into the cell and placed;
    // false when nothing was made.
    bool CreateItemAtCell(ItemType kind, Cell* cell) override;
    // The item's node to the cell's centre at base order + row.
    void setCellItemSpritePosition(Cell* cell, Item* item) override;
    static engine::Node* getItemSprite(Item* item);

    // A power-up for a cell (levels 2 and 11 fix some rockets' direction).
    engine::Ptr<Item> CreateSpecialItem(ItemType kind, MatchType colour, engine::Vec2 position, Cell* cell) override;
    // A power-up at a position; a disco ball without colour gets one.
    engine::Ptr<Item> CreateSpecialItemWithoutCell(ItemType kind, MatchType colour, engine::Vec2 position) override;
    engine::Ptr<Item> CreateRandomRocket(engine::Vec2 position) override;
    engine::Ptr<Item> CreateVerticallRocket(engine::Vec2 position);
    engine::Ptr<Item> CreateHorizantalRocket(engine::Vec2 position);
    // The combo item of a combo group, placed at the position.
    engine::Ptr<Item> CreateComboItem(MatchGroup* group, engine::Vec2 position) override;

    // ---- the start board ----
    static bool AreThereAvailableMatches(Level* level);
    // Repaints one group-made neighbour so that a first move exists.
    void TryCreateAMatch(Level* level);
    void PopulateSelectedPreLevelItems(const std::vector<Cell*>& cellsToAvoid);
    // Replaces random cubes by the kinds (extra kinds first); answers which
    // of the entries were placed, in the order given.
    std::vector<bool> CreateSelectedSpecialItems(const std::vector<ItemType>& kinds,
                                                 const std::vector<ItemType>& extraKinds,
                                                 const std::vector<Cell*>& cellsToAvoid);

    void PlayMusic() { musicStarted = true; }
    // Level tear-down (safe to call twice).
    void cleanUp();

    ItemFactory& get_Factory() { return factory; }
    LevelContext& get_Context() { return *context; }
    Grid* get_Grid() const { return grid.get(); }
    const LevelMetaData* get_LevelData() const { return levelData.get(); }
    IGoalPanel* get_GoalPanel() const override { return scene; }
    engine::Node* get_LayoutRoot() const override { return layoutRoot.get(); }
    engine::Node* get_BoardNode() const override { return boardNode.get(); }
    BoardLevel* get_BoardLevel() const override;

    // ---- the active level ----
    // The level being played on this thread; every part of the board
    // reaches it here. Kept by the active level context; none outside one.
    static Level* get_ActiveLevel();
    static void set_ActiveLevel(Level* level);
    // Per-level nodes under the layout root, owned by the builder of the
    // level being played; none outside a level.
    static engine::Node* get_SchedulerNode();
    static engine::Node* get_PmUpdateNode();

    // The level number buildLevel() reads (set from the player's profile
    // before the build; build(number, seed) sets it).
    int CurrentLevelNo = 1;
    bool IsLevelDataLoaded = false;
    bool BackgroundAssetsLoaded = false;

    // ---- per-scene state ----
    IGoalPanel* scene;
    // The moves counter and the ends of the level; optional (headless runs
    // may go without), handed to the level at setup.
    ILevelScreen* levelScreen = nullptr;
    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::Node> boardNode;
    engine::Ptr<engine::Node> background;
    Level* currentLevel = nullptr;
    bool musicStarted = false;

    // The player's pre-level choice (bits above), read at setup and cleared
    // when placed; told of every chosen power-up placed, so it can be taken
    // from the player's stock.
    int selectedPreLevelItems = 0;
    std::function<void(ItemType kind)> onPreLevelItemPlaced;

private:
    LevelBuildResult BuildFromRecord(std::unique_ptr<LevelMetaData> data);
    void DressBackground();
    void CreatePerLevelNodes();
    void CreateGoals(Level& level);
    void LinkCells(std::vector<Cell*>& topCells);
    // The rows above the fill marker of column 0 become per-column queues;
    // answers the board's rows.
    int ReadPredefinedFills(int width, int height, ItemGroupMap& groups);
    void UpdateItemFromMetaData(Cell* cell, CellData data, ItemGroupMap& groups, const ItemProperties& properties);
    engine::Ptr<Item> Wrap(engine::Ptr<Item> inner, ItemType containerKind, const ItemProperties& properties);
    // The editor id the level file gives the cell, 0 outside.
    TiledEditorId FileEditorId(const Cell* cell) const;
    MatchType PickDiscoColour();
    Level* LevelForItems() const;

    // First member: made (and active) before anything of the level, gone
    // after everything else.
    std::unique_ptr<LevelContext> context;
    ItemFactory factory;
    std::unique_ptr<LevelMetaData> levelData;
    std::unique_ptr<Level> level;
    std::unique_ptr<Grid> grid;
    engine::Ptr<engine::Node> schedulerNode;
    engine::Ptr<engine::Node> pmUpdateNode;
    // The layout root's children when the build ended; any other child at
    // tear-down is a flight or effect the board left behind.
    std::vector<engine::Ptr<engine::Node>> layoutChildrenAtBuild;
    engine::Vec2 boardLayoutPosition;
    bool built = false;
    bool cleanedUp = false;
};
