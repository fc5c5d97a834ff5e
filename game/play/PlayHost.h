#pragma once
// A small play screen: it stands where the full level screen will, with the
// same operations towards the board. It owns the layout root and the board
// node, has the level builder build the level into them, steps the level
// once per frame ("onframe"), forwards taps to the grid, shows the top bar
// (moves box, goal panel with one icon and count per goal, score strip with
// its star bar), the booster bar underneath the board (a button per
// booster with its count; a tap on a button arms or disarms it, the next
// board tap uses it) and reports the end of the level.
//
// Both the window and headless runs play through it, so a game is the same
// code wherever it runs; only the drawing is missing headless. Touches are
// its only input: replays and bots send touches, never calls on the grid.
//
// One host per scene; the level lives until the scene leaves the stage
// (onExitTransitionDidStart), which tears the level and its managers down.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/board/IGoalPanel.h"
#include "game/boosters/IBoosterPanel.h"
#include "game/level/Goal.h"
#include "game/level/ILevelScreen.h"
#include "game/play/LevelSource.h"

class Grid;
class Level;
class LevelBuilder;
struct BoosterKind;

class PlayHost : public engine::Layer, public IGoalPanel, public ILevelScreen, public IBoosterPanel {
public:
    enum class State { Playing, Won, OutOfMoves };

    static constexpr int kGoalSlots = 3;
    static constexpr float kGoalIconSize = 70.f;  // icon height
    // Centre-to-centre distance of three goals; wider pictures are narrowed
    // to fit so neighbours never touch.
    static constexpr float kGoalSlotSpacing = 140.f;
    static constexpr float kGoalIconMaxWidth = 126.f;
    // Frames of the end-of-level sequence before the moves-left bonus.
    static constexpr float kClearLogoSeconds = 2.5f;
    static constexpr int kBoosterButtons = 4;

    PlayHost();
    ~PlayHost() override;

    // Builds the level with the game's generator seeded by `seed` right
    // before the build; false with the reason when the level cannot be
    // played. Call once, before the scene runs.
    bool Start(const LevelSource& source, uint32_t seed, std::string& error);
    // A scene holding the host alone.
    static engine::Ptr<engine::Scene> CreateScene(const engine::Ptr<PlayHost>& host);

    Level* get_Level() const;
    Grid* get_Grid() const;
    State get_State() const { return state_; }
    // The end-of-level sequence has run as far as it is built.
    bool IsEndSequenceFinished() const { return endSequenceFinished_; }
    // The level has ended or will end once the board settles.
    bool IsLevelDecided() const;
    // No fall, mechanic or collection animation, no waiting-fall blocker,
    // no pending flow.
    bool IsBoardQuiet() const;
    int get_Score() const;
    int get_MovesLeft() const;
    // The goal names as the level file writes them, in panel order.
    const std::vector<std::string>& get_GoalNames() const { return goalNames_; }
    // Goal slot i's icon (hidden while the slot holds no goal); none out of range.
    const engine::ImageView* get_GoalIcon(int i) const;
    // The box goal slot i covers in layout-root units: icon, count and done mark.
    engine::Rect GoalSlotBounds(int i) const;
    // The slot's goal is met: the done mark is shown.
    bool IsGoalDone(int i) const;
    // Score stars lit on the bar (they light as the bar passes them).
    int get_StarsShown() const { return starsShown_; }
    // Centre of cell (x, y) in design coordinates; none off the board.
    std::optional<engine::Vec2> CellCentre(int x, int y) const;
    // The board position (x, y) whose square holds a design point; none off
    // the board.
    std::optional<std::pair<int, int>> CellAt(engine::Vec2 design) const;
    // Centre of a booster's button in design coordinates; none for a type
    // that has no button.
    std::optional<engine::Vec2> BoosterButtonCentre(InventoryItemType type) const;
    // What booster button i shows as its count ("+" when there is none).
    std::string BoosterCountText(int i) const;
    // The booster description shown while a booster is armed; empty otherwise.
    std::string BoosterDescription() const;

    // ---- what the board and the level call on the screen ----
    void PrepareGoals(const std::vector<Goal>& goals);
    void InitStars(const std::vector<int32_t>& thresholds);
    void updateScorebar(int score);
    engine::Vec2 getMovesLeftPos() const;
    void levelBonusFinished();

    // ILevelScreen
    void setMovesLeft(int n) override;
    void levelComplete() override;
    void levelOutOfMoves() override;
    void setLogicWorking(bool on) { logicWorking_ = on; }

    // IBoosterPanel
    void showBoosterDesc(InventoryItemType type) override;
    void hideBoosterDesc() override;
    void updateBottomPanel() override;
    void setTouchInputWorking(bool on) { touchInputWorking_ = on; }

    // IGoalPanel
    int getGoalIdx(ItemType itemType) const override;
    engine::Vec2 getGoalIconPos(int i) const override;
    float getGoalIconScale(int i) const override;
    void playGoalFx(int i) override;
    void updateGoalCount(int i, int count) override;

    // ---- engine hooks ----
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The back key leaves the game (the stand-in has no pause menu).
    void onKeyPressed(engine::KeyEvent& event) override;
    // The level's music and its opening chime.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    struct GoalSlot {
        engine::Ptr<engine::ImageView> icon;
        engine::Ptr<engine::BitmapText> count;
        engine::Ptr<engine::BitmapText> done;
        ItemType type = ItemType::None;  // None: the slot shows no goal
        bool hasPicture = false;         // false: the count also names the kind
    };
    struct BoosterButton {
        const BoosterKind* kind = nullptr;
        engine::Ptr<engine::Node> root;  // pressed and armed looks scale and tint it
        engine::Ptr<engine::ImageView> slot;
        engine::Ptr<engine::BitmapText> count;
        engine::Rect box;  // what a touch must hit, layout-root units
    };

    void buildLayout();
    void buildMovesBox();
    void buildGoalPanel();
    void buildScoreStrip();
    void buildBoosterBar();
    // The booster button under a design point; -1 for none.
    int BoosterButtonAt(engine::Vec2 design) const;
    void onBoosterClicked(const BoosterKind& kind);
    void showBoosterPressed(int pressed);
    void placeGoalSlot(GoalSlot& slot, engine::Vec2 iconCentre);
    void onScoreBarChange(float percent);
    void onFrame(float dt);
    void showStatus(const std::string& text);
    // Trace events (nothing is built while no trace listens).
    void refusedTapEvent(engine::Vec2 design, const char* reason) const;
    void levelEndEvent(const char* result) const;
    void tearDown();
    // Debug builds stop here, naming the broken invariant.
    void checkBoardAtRest() const;

    engine::Ptr<engine::Node> layoutRoot_;
    engine::Ptr<engine::Node> boardNode_;
    engine::Ptr<engine::BitmapText> movesText_;
    engine::Ptr<engine::BitmapText> scoreText_;
    engine::Ptr<engine::LoadingBar> scoreBar_;
    std::array<engine::Ptr<engine::BitmapText>, kGoalSlots> stars_;
    engine::Ptr<engine::Text> statusText_;
    std::array<GoalSlot, kGoalSlots> goalSlots_;
    std::array<BoosterButton, kBoosterButtons> boosterButtons_;
    engine::Ptr<engine::Text> boosterDesc_;
    std::unique_ptr<LevelBuilder> builder_;
    std::vector<std::string> goalNames_;
    int starsShown_ = 0;
    bool logicWorking_ = false;
    bool touchInputWorking_ = false;
    bool levelCompleted_ = false;
    int levelNumber_ = 0;  // for the host's level log; 0 for a level file
    bool endSequenceFinished_ = false;
    bool tornDown_ = false;
    State state_ = State::Playing;
};
