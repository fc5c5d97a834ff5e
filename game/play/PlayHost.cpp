/*
 * Runs one level on screen: it lays out the bars and panel, has the builder make the level, feeds
 * it frames and taps, and shows how it ended. The constructor creates the nodes, so Start only
 * fills them in. From then on onFrame drives the level, and onTouchEnded sends a release to the
 * booster bar, the booster manager or the grid. levelComplete and levelOutOfMoves shut off input
 * and play the ending. tearDown lets go of the level and the managers tied to it, and its work is
 * done once however the host goes away.
 */
#include "game/play/PlayHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/platform/Log.h"
#include "game/board/Cell.h"
#include "game/board/FallManager.h"
#include "game/board/Grid.h"
#include "game/board/ImageLibrary.h"
#include "game/board/Item.h"
#include "game/board/ItemStock.h"
#include "game/board/TapListener.h"
#include "game/boosters/BoosterInventory.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/BoosterManager.h"
#include "game/bridge/OrvBridge.h"
#include "game/level/GoalName.h"
#include "game/level/ItemKinds.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelMetaData.h"
#include "game/play/BoardRestCheck.h"
#include "game/play/ItemTypeName.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/services/GameManager.h"
#include "game/services/GameServices.h"
#include "game/services/SoundManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/ScoreStars.h"
#include "game/turn/conex/cnxFlowManager.h"

using engine::Vec2;

namespace {

constexpr engine::Size kDesign{720, 1280};
constexpr Vec2 kBoardCentre{360, 590};

// The top bar: the moves box at the left, the goal panel beside it and the
// score strip underneath, all clear of the tallest board (9 rows end near 950).
constexpr engine::Rect kMovesBox{{18, 1070}, {206, 188}};
// Where items fly to: the flight time follows the distance, so moving the
// goal slots changes when goals are met.
constexpr engine::Rect kGoalBox{{240, 1070}, {460, 188}};
constexpr engine::Rect kScoreBox{{18, 968}, {682, 88}};
constexpr Vec2 kMovesLabelPos{121, 1220};
constexpr Vec2 kMovesPos{121, 1140};
// Icons centre at 1175 and, with the drop below, counts at 1105; both lie inside the goal box,
// which spans 1070 to 1258.
constexpr float kGoalIconY = 1175.f;
constexpr float kGoalCountDrop = 70.f;  // icon centre to count centre
constexpr Vec2 kScoreLabelPos{100, 1032};
constexpr Vec2 kScorePos{100, 994};
constexpr engine::Rect kStarBar{{205, 996}, {445, 32}};
constexpr float kStarScale = 1.2f;
// The booster bar under the board (whose lowest row ends near 244), the
// armed booster's description just above it.
constexpr engine::Rect kBoosterBar{{18, 28}, {682, 172}};
// The middle of the bar: 28 + 172 / 2 = 114. A slot of 130 then spans 49 to 179, inside the bar's
// 28 to 200.
constexpr float kBoosterButtonY = 114.f;
constexpr float kBoosterSlotSize = 130.f;
constexpr float kBoosterPictureSize = 100.f;
constexpr Vec2 kBoosterCountOffset{44, -42};
constexpr Vec2 kBoosterDescPos{360, 222};
constexpr float kBoosterPressedScale = 0.92f;
constexpr int kBoosterBarBoxZ = -5;  // above "bg" (-10), below "board" (0)
constexpr engine::Color3 kBoosterSlotTint{255, 255, 255};
constexpr engine::Color3 kBoosterArmedTint{255, 214, 90};
constexpr const char* kBoosterSlotPicture = "image/play/boosterslot.png";
constexpr const char* kBoosterBadgePicture = "image/play/boosterbadge.png";

// The tags let a new run or bump find and stop the one still going on the same node, so two
// actions never pull at one value.
constexpr int kScoreBarTag = 272;
constexpr int kGoalBumpTag = 273;
// A fill from 0 to 100 takes two seconds, and a smaller change proportionally less.
constexpr float kScoreBarSpeed = 50.f;  // percent per second

constexpr const char* kBoxPicture = "image/demo/panel.png";
constexpr const char* kBarPicture = "image/demo/button.png";
constexpr engine::Color3 kBoxTint{60, 70, 170};
constexpr uint8_t kBoxOpacity = 215;
constexpr engine::Color3 kBarTrackTint{40, 34, 80};
constexpr engine::Color3 kStarOff{90, 90, 120};
constexpr engine::Color3 kStarOn{255, 255, 255};  // the font's own gold
constexpr engine::Color4 kPanelText{255, 255, 255, 255};

Vec2 Centre(const engine::Rect& r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

// A picture stretched over `box` (layout-root units), centred on it.
engine::Ptr<engine::ImageView> Picture(engine::Node& parent, const char* name, const engine::Rect& box, int z) {
    engine::Ptr<engine::ImageView> view = engine::ImageView::create(name);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setContentSize(box.size);
    view->setPosition(Centre(box));
    parent.addChild(view, z);
    return view;
}

void PanelBox(engine::Node& parent, const engine::Rect& box, int z = 10) {
    engine::Ptr<engine::ImageView> view = Picture(parent, kBoxPicture, box, z);
    view->setColor(kBoxTint);
    view->setOpacity(kBoxOpacity);
}

// Starts out empty; the caller sets the string. On the layout root, z 20 puts the text above the
// panel boxes (10) and the score bar (15 and 16).
engine::Ptr<engine::BitmapText> PanelNumber(engine::Node& parent, const std::string& fnt, Vec2 position, float scale) {
    engine::Ptr<engine::BitmapText> text = engine::BitmapText::create("", fnt);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(position);
    text->setScale(scale);
    parent.addChild(text, 20);
    return text;
}

// 70 high keeping the picture's aspect; a picture too wide for its slot is
// narrowed to the slot (and gets shorter) rather than reaching a neighbour.
engine::Size GoalIconSize(engine::Size picture) {
    constexpr float kHeight = PlayHost::kGoalIconSize;
    constexpr float kMaxWidth = PlayHost::kGoalIconMaxWidth;
    // A picture without a size would divide by zero below, so it gets a square.
    if (picture.width <= 0 || picture.height <= 0) return {kHeight, kHeight};
    // A 100 x 140 picture gives 70 * 100 / 140 = 50 wide. Past the limit the width is fixed first
    // and the height follows from the same aspect, so nothing is distorted.
    const float width = kHeight * picture.width / picture.height;
    if (width <= kMaxWidth) return {width, kHeight};
    return {kMaxWidth, kMaxWidth * picture.height / picture.width};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.minX(), b.minX());
    const float y0 = std::min(a.minY(), b.minY());
    return {{x0, y0}, {std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0}};
}

// The goal names as the file writes them, matched to the level's goals
// (which the builder sorted and may have extended by a bubble goal).
std::vector<std::string> FileGoalNames(const LevelMetaData& data, const std::vector<Goal>& goals) {
    // Marks file entries already taken. Two goals of the same type then get the first and second
    // matching entry in file order instead of both taking the first. A goal that finds no free
    // entry keeps the bubble name.
    std::vector<bool> used(data.goals.size(), false);
    std::vector<std::string> names;
    for (const Goal& goal : goals) {
        std::string name = "bubblegoal";
        for (size_t i = 0; i < data.goals.size(); ++i) {
            if (!used[i] && GoalName::AsItemType(data.goals[i].name) == goal.Type) {
                used[i] = true;
                name = data.goals[i].name;
                break;
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

// What start-up loads before any level: the board's pictures are frames of
// these sheets. Each loads once per process.
void LoadBoardSheets() {
    static constexpr const char* kSheets[] = {
        "plist/play/birdhouse.plist", "plist/play/border.plist",  "plist/play/penguin.plist",
        "plist/play/wall.plist",      "plist/play/diamond.plist", "plist/play/stone.plist",
        "plist/play/mole.plist",      "plist/play/potion.plist",  "plist/play/gift.plist",
        "plist/play/hanoi.plist",     "plist/play/ufo.plist",     "plist/play/playgame.plist",
        "plist/play/playgame1.plist",
    };
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        if (cache.isSheetLoaded(sheet)) continue;
        // Problems in a sheet are logged and the loop goes on, so one bad sheet does not keep the
        // others from loading.
        for (const std::string& problem : cache.addSpriteFramesWithFile(sheet).errors) engine::logLine(problem);
    }
}

engine::Ptr<engine::Text> PanelText(engine::Node& parent, Vec2 position, float size) {
    engine::Ptr<engine::Text> text = engine::Text::create("", "", size);
    text->setTextColor(kPanelText);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(position);
    parent.addChild(text, 40);
    return text;
}

}  // namespace

// The whole layout exists before any level does, which is why the update methods called from here
// must cope with having no level and no score manager.
PlayHost::PlayHost() {
    setTouchEnabled(true);
    setSwallowsTouches(true);
    setKeyboardEnabled(true);
    buildLayout();
}

PlayHost::~PlayHost() { tearDown(); }

void PlayHost::buildLayout() {
    setContentSize(kDesign);
    layoutRoot_ = engine::Node::create();
    layoutRoot_->setContentSize(kDesign);
    addChild(layoutRoot_);

    // The builder dresses "bg" and fills "board".
    engine::Ptr<engine::Sprite> background = engine::Sprite::create();
    background->setPosition({kDesign.width / 2, kDesign.height / 2});
    layoutRoot_->addChild(background, -10, "bg");
    boardNode_ = engine::Node::create();
    boardNode_->setPosition(kBoardCentre);
    layoutRoot_->addChild(boardNode_, 0, "board");

    // Shares the board's centre and stays hidden until showStatus. Its z of 40 keeps it in front
    // of the board, which sits at 0.
    statusText_ = PanelText(*layoutRoot_, kBoardCentre, 56);
    statusText_->setVisible(false);
    buildMovesBox();
    buildGoalPanel();
    buildScoreStrip();
    buildBoosterBar();
    // Has to follow buildScoreStrip, since it writes to the score text and the bar made there.
    updateScorebar(0);
}

void PlayHost::buildMovesBox() {
    PanelBox(*layoutRoot_, kMovesBox);
    PanelNumber(*layoutRoot_, "fonts/numberwhite.fnt", kMovesLabelPos, 0.62f)->setString("Moves");
    movesText_ = PanelNumber(*layoutRoot_, "fonts/numberyellow.fnt", kMovesPos, 1.6f);
}

void PlayHost::buildGoalPanel() {
    PanelBox(*layoutRoot_, kGoalBox);
    for (GoalSlot& slot : goalSlots_) {
        slot.icon = engine::ImageView::create();
        slot.icon->setAnchorPoint({0.5f, 0.5f});
        slot.icon->setVisible(false);
        layoutRoot_->addChild(slot.icon, 20);
        slot.count = PanelNumber(*layoutRoot_, "fonts/numberwhite.fnt", {}, 0.8f);
        slot.count->setVisible(false);
        // U+2714 heavy check mark.
        slot.done = PanelNumber(*layoutRoot_, "fonts/numbergreen.fnt", {}, 1.1f);
        slot.done->setString("\u2714");
        slot.done->setVisible(false);
    }
    for (size_t i = 0; i < goalSlots_.size(); ++i) {
        // Slots 0, 1 and 2 sit at -1, 0 and +1 spacings from the panel's centre. PrepareGoals
        // places them again once the number of goals is known.
        const float offset = (static_cast<float>(i) - 1.f) * kGoalSlotSpacing;
        placeGoalSlot(goalSlots_[i], {Centre(kGoalBox).x + offset, kGoalIconY});
    }
}

void PlayHost::buildScoreStrip() {
    PanelBox(*layoutRoot_, kScoreBox);
    PanelNumber(*layoutRoot_, "fonts/numberwhite.fnt", kScoreLabelPos, 0.5f)->setString("Score");
    scoreText_ = PanelNumber(*layoutRoot_, "fonts/numberwhite.fnt", kScorePos, 0.75f);
    Picture(*layoutRoot_, kBarPicture, kStarBar, 15)->setColor(kBarTrackTint);
    scoreBar_ = engine::LoadingBar::create(kBarPicture, 0.f);
    scoreBar_->setAnchorPoint({0.5f, 0.5f});
    scoreBar_->setContentSize(kStarBar.size);
    scoreBar_->setPosition(Centre(kStarBar));
    layoutRoot_->addChild(scoreBar_, 16);
    for (size_t i = 0; i < stars_.size(); ++i) {
        // U+2605 black star.
        stars_[i] = PanelNumber(*layoutRoot_, "fonts/numberyellow.fnt", {}, kStarScale);
        stars_[i]->setString("\u2605");
        stars_[i]->setColor(kStarOff);
    }
    // No thresholds are known yet; this gives the stars a position and the bar an empty start
    // until Start passes the level's own.
    InitStars({});
}

void PlayHost::buildBoosterBar() {
    // Behind the board, so the anvil that lands below a tall board shows
    // on the bar (its buttons stay in front).
    PanelBox(*layoutRoot_, kBoosterBar, kBoosterBarBoxZ);
    // The bar is cut into equal columns and each button is centred in its own, hence the added
    // half step below.
    const float step = kBoosterBar.size.width / kBoosterButtons;
    for (int i = 0; i < kBoosterButtons; ++i) {
        BoosterButton& button = boosterButtons_[static_cast<size_t>(i)];
        // Only a pointer is kept, so the table behind All() must outlive the host and hold at
        // least kBoosterButtons entries.
        button.kind = &BoosterKind::All()[static_cast<size_t>(i)];
        const Vec2 centre{kBoosterBar.minX() + step * (static_cast<float>(i) + 0.5f), kBoosterButtonY};
        // The touch area is stored in layout-root units, apart from the nodes. Shrinking the
        // button while it is pressed therefore does not shrink the area that reacts.
        button.box = {{centre.x - kBoosterSlotSize / 2, centre.y - kBoosterSlotSize / 2},
                      {kBoosterSlotSize, kBoosterSlotSize}};
        button.root = engine::Node::create();
        button.root->setPosition(centre);
        layoutRoot_->addChild(button.root, 20);
        // Positions from here on are relative to the button's root, whose origin is the button's
        // centre: -65 to 65 makes the 130 slot. Scaling or hiding the root takes picture, badge
        // and count along.
        button.slot = Picture(*button.root, kBoosterSlotPicture, {{-65, -65}, {130, 130}}, 0);
        Picture(*button.root, button.kind->picture,
                {{-kBoosterPictureSize / 2, -kBoosterPictureSize / 2}, {kBoosterPictureSize, kBoosterPictureSize}}, 1);
        Picture(*button.root, kBoosterBadgePicture, {kBoosterCountOffset - Vec2{24, 24}, {48, 48}}, 2);
        button.count = PanelNumber(*button.root, "fonts/numberwhite.fnt", kBoosterCountOffset, 0.55f);
    }
    boosterDesc_ = PanelText(*layoutRoot_, kBoosterDescPos, 30);
    boosterDesc_->setVisible(false);
    updateBottomPanel();
}

// The count and the check mark share one place because a goal with a picture shows one or the
// other. updateGoalCount moves the mark for goals without a picture.
void PlayHost::placeGoalSlot(GoalSlot& slot, Vec2 iconCentre) {
    slot.icon->setPosition(iconCentre);
    slot.count->setPosition(iconCentre - Vec2{0, kGoalCountDrop});
    slot.done->setPosition(iconCentre - Vec2{0, kGoalCountDrop});
}

engine::Ptr<engine::Scene> PlayHost::CreateScene(const engine::Ptr<PlayHost>& host) {
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(host);
    return scene;
}

// Builds the level and connects it to the panel; on failure it fills in the error, tears down and
// returns false. A host serves one level: tearDown sets tornDown_ and nothing here clears it, so
// another level needs a new host.
bool PlayHost::Start(const LevelSource& source, uint32_t seed, std::string& error) {
    LoadBoardSheets();
    // Kinds not built yet never ask for their effect files. Once per
    // process: games on other threads may be starting too.
    static const bool preloadBuiltKinds = (ParticleLibrary::SetPreloadedKinds(ItemKinds::IsBuilt), true);
    (void)preloadBuiltKinds;
    // Comes before the catalogues and managers used below, because they live in the context this
    // builder makes. tearDown drops the builder to release them.
    builder_ = std::make_unique<LevelBuilder>(this, layoutRoot_, boardNode_);
    // The level's catalogues, in the context the builder made.
    ImageLibrary::getInstance().init();
    ParticleLibrary::getInstance().init();
    // The pre-level power-ups the player chose; each one placed comes out
    // of the stock. A level that cannot be built keeps the choice.
    GameManager& profile = GameManager::getInstance();
    // The selection and the callback are both in place before build runs, so that items placed
    // while building can be taken out of the stock.
    builder_->selectedPreLevelItems = profile.get_PreLevelSelection();
    builder_->onPreLevelItemPlaced = [&profile](ItemType kind) {
        // A kind that stands for no pre-level item leaves the stock alone.
        if (const std::optional<AddItemType> item = PreLevelItemOf(kind)) profile.useItem(*item);
    };
    const LevelBuildResult built =
        source.file.empty() ? builder_->build(source.number, seed) : builder_->build(source.file, seed);
    Level* level = get_Level();
    // Three things must hold: the build succeeded, there is a level, and it has a grid. The code
    // below uses the level without checking again.
    if (!built || !level || !level->get_Grid()) {
        error = source.CannotPlay(built.message);
        tearDown();
        return false;
    }
    profile.set_PreLevelSelection(0);
    // Level files have no number, so their events go out as level 0.
    levelNumber_ = source.file.empty() ? source.number : 0;
    OrvBridge::sendUMEvent(levelNumber_, OrvBridge::LevelStart);
    level->set_Screen(this);
    // The names must be ready before PrepareGoals, which ends in updateGoalCount, and that puts
    // them into the first "goal" events.
    if (const LevelMetaData* data = builder_->get_LevelData()) goalNames_ = FileGoalNames(*data, level->get_Goals());
    PrepareGoals(level->get_Goals());
    setMovesLeft(level->get_MovesLeft());
    // Resets the bar to empty, so it has to come before updateScorebar starts moving the bar
    // towards the current score.
    InitStars(level->stars);
    // The callback holds this host, so tearDown has to clear it before the host is gone.
    ScoreManager::getInstance().scoreBarUpdater = [this](int score) { updateScorebar(score); };
    updateScorebar(get_Score());
    // The level's boosters: nothing armed, the bar shows the stock of the
    // boosters the player has unlocked.
    BoosterManager& boosters = BoosterManager::getInstance();
    boosters.SceneReloadedSetups();
    boosters.set_Panel(this);
    // Hiding a locked booster also makes it untouchable, as BoosterButtonAt skips invisible
    // buttons.
    for (BoosterButton& button : boosterButtons_)
        button.root->setVisible(GameManager::getInstance().IsBoosterUnlocked(AddItemTypeOf(button.kind->type)));
    updateBottomPanel();

    schedule([this](float dt) { onFrame(dt); }, "onframe");
    // Opened last, when everything a frame or a tap may reach is in place. Until then onFrame does
    // nothing and touches on cells are refused.
    logicWorking_ = true;
    touchInputWorking_ = true;
    return true;
}

// Null before Start and again after tearDown, so callers outside the running level must check. The
// builder owns access to the level; nothing is cached here.
Level* PlayHost::get_Level() const { return builder_ ? builder_->currentLevel : nullptr; }

Grid* PlayHost::get_Grid() const {
    Level* level = get_Level();
    return level ? level->get_Grid() : nullptr;
}

// Can be true before state_ changes: it also looks at the level itself, so the last goal or the
// last move counts at once, even while the ending has not begun. Having no level counts as
// decided.
bool PlayHost::IsLevelDecided() const {
    const Level* level = get_Level();
    if (!level) return true;
    return state_ != State::Playing || level->goalsCompleted || level->movesUsed >= level->moveCount;
}

// Quiet means no fall animations, no blockers waiting to fall and no flow running. Asking with
// getIfExists keeps a mere query from creating a fall manager; if there is none, nothing is
// falling.
bool PlayHost::IsBoardQuiet() const {
    const FallManager* falls = FallManager::getIfExists();
    const bool fallsQuiet = !falls || (!falls->AreThereActiveAnimations() && falls->get_WaitingFallBlockers() == 0);
    return fallsQuiet && conex::cnxFlowManager::isIdle();
}

int PlayHost::get_Score() const {
    const ScoreManager* score = ScoreManager::getIfExists();
    return score ? score->get_CurrentScore() : 0;
}

int PlayHost::get_MovesLeft() const {
    const Level* level = get_Level();
    return level ? level->moveCount - level->movesUsed : 0;
}

std::optional<Vec2> PlayHost::CellCentre(int x, int y) const {
    const Grid* grid = get_Grid();
    const Cell* cell = grid ? grid->GetCell(x, y) : nullptr;
    if (!cell) return std::nullopt;
    // Cell positions are in the board node's units, so they go through that node to become world
    // points. CellAt makes the opposite conversion.
    return boardNode_->convertToWorldSpace(cell->GetFrozenPosition());
}

std::optional<std::pair<int, int>> PlayHost::CellAt(Vec2 design) const {
    const Grid* grid = get_Grid();
    if (!grid) return std::nullopt;
    const Vec2 board = boardNode_->convertToNodeSpace(design);
    // Cells are 100 units apart with cell centres on multiples of 100, so half a cell is added
    // before rounding down: 149 gives 1 and 150 gives 2. floor matters left of the origin, where
    // -60 must give -1; a plain cast would turn it into 0.
    const int x = static_cast<int>(std::floor(board.x / 100.f + 0.5f));
    const int y = static_cast<int>(std::floor(board.y / 100.f + 0.5f));
    if (!grid->GetCell(x, y)) return std::nullopt;
    return std::pair{x, y};
}

// ---- frame and touch ----

void PlayHost::onFrame(float dt) {
    if (!logicWorking_) return;
    Level* level = get_Level();
    if (!level) return;
    level->onFrame(dt);
#ifdef PLIMBO_CHECKS
    // The flag is checked after the level's frame because that frame may have torn the host down,
    // and checkBoardAtRest uses the level without a null check. A board still in motion is not
    // tested, since its invariants are only expected to hold at rest.
    if (!tornDown_ && IsBoardQuiet()) checkBoardAtRest();
#endif
}

// Only shows the button as pressed; the action waits for the release. Returning true for every
// touch claims it, so that onTouchEnded is called for it even when it began on nothing.
bool PlayHost::onTouchBegan(const engine::Touch& touch) {
    showBoosterPressed(BoosterButtonAt(touch.location));
    return true;
}

// The place of the release decides, not where the touch began. The checks run in order: level not
// running, booster button, board busy, armed booster, plain tap. Moving one changes which touches
// get through.
void PlayHost::onTouchEnded(const engine::Touch& touch) {
    showBoosterPressed(-1);
    if (!logicWorking_ || !touchInputWorking_) {
        refusedTapEvent(touch.location, "not_playing");
        return;
    }
    // Tested before IsTapRefused, so a booster button still responds while the board is refusing
    // taps.
    if (const int button = BoosterButtonAt(touch.location); button >= 0) {
        onBoosterClicked(*boosterButtons_[static_cast<size_t>(button)].kind);
        return;
    }
    if (TapListener::IsTapRefused()) {
        refusedTapEvent(touch.location, "busy");
        return;
    }
    Cell* cell = TapListener::GetTouchedCell(touch);
    if (!cell) return;
    BoosterManager& boosters = BoosterManager::getInstance();
    // An armed booster gets the cell before the item test below, so the booster manager also hears
    // about cells that are empty.
    if (boosters.isInBoosterMode()) {
        boosters.CellTapped(cell);
        return;
    }
    // A plain tap needs an item that has a sprite; otherwise it is dropped without an event.
    if (!cell->get_HasItem() || !LevelBuilder::getItemSprite(cell->get_CurrentItem())) return;
    cell->grid->UserPerfomedTouchOnCell(cell);
}

// ---- booster bar ----

int PlayHost::BoosterButtonAt(Vec2 design) const {
    // The boxes are in layout-root units, so the point is converted first. The result is an index
    // into boosterButtons_, or -1 when no visible button is hit.
    const Vec2 point = layoutRoot_->convertToNodeSpace(design);
    for (int i = 0; i < kBoosterButtons; ++i) {
        const BoosterButton& button = boosterButtons_[static_cast<size_t>(i)];
        if (button.root->isVisible() && button.box.contains(point)) return i;
    }
    return -1;
}

// Answers for hidden buttons too, so a caller that wants to press one must know that it is
// unlocked.
std::optional<Vec2> PlayHost::BoosterButtonCentre(InventoryItemType type) const {
    for (const BoosterButton& button : boosterButtons_) {
        if (button.kind->type == type) return layoutRoot_->convertToWorldSpace(button.root->getPosition());
    }
    return std::nullopt;
}

void PlayHost::onBoosterClicked(const BoosterKind& kind) {
    // No shop yet: a booster the player has none of shows "+" and does nothing.
    if (getBoosterItemCount(kind.type) <= 0) return;
    BoosterManager::getInstance().ItemClicked(kind.type, kind.state);
}

// Sets the scale on every button, so passing -1 releases whichever one was pressed.
void PlayHost::showBoosterPressed(int pressed) {
    for (int i = 0; i < kBoosterButtons; ++i)
        boosterButtons_[static_cast<size_t>(i)].root->setScale(i == pressed ? kBoosterPressedScale : 1.f);
}

// Tints the armed slot and resets the others in the same pass, so switching straight from one
// booster to another leaves no old tint. The comparison is by pointer and relies on Of and All
// handing out entries of the same table.
void PlayHost::showBoosterDesc(InventoryItemType type) {
    const BoosterKind* kind = BoosterKind::Of(type);
    if (!kind) return;
    boosterDesc_->setString(kind->description);
    boosterDesc_->setVisible(true);
    for (BoosterButton& button : boosterButtons_)
        button.slot->setColor(button.kind == kind ? kBoosterArmedTint : kBoosterSlotTint);
}

void PlayHost::hideBoosterDesc() {
    boosterDesc_->setVisible(false);
    for (BoosterButton& button : boosterButtons_) button.slot->setColor(kBoosterSlotTint);
}

// Reads the stock afresh for each button. The labels do not follow the stock by themselves, so
// this has to be called after it changes.
void PlayHost::updateBottomPanel() {
    for (int i = 0; i < kBoosterButtons; ++i)
        boosterButtons_[static_cast<size_t>(i)].count->setString(BoosterCountText(i));
}

std::string PlayHost::BoosterCountText(int i) const {
    if (i < 0 || i >= kBoosterButtons) return "";
    const int count = getBoosterItemCount(boosterButtons_[static_cast<size_t>(i)].kind->type);
    // A stock of 3 reads "3"; zero or less reads "+".
    return count < 1 ? "+" : std::to_string(count);
}

std::string PlayHost::BoosterDescription() const {
    // Hiding leaves the old text in the node, so visibility decides whether there is a
    // description.
    return boosterDesc_->isVisible() ? boosterDesc_->getString() : std::string();
}

void PlayHost::onKeyPressed(engine::KeyEvent& event) {
#ifndef NDEBUG
    // Debug builds only: a player of a release build must never win by key.
    if (event.key == engine::KeyCode::Digit0 || event.key == engine::KeyCode::Digit1) {
        // Digit 0 wins the level and digit 1 loses it, through the same methods that end a real
        // game.
        event.handled = true;
        if (event.key == engine::KeyCode::Digit0)
            levelComplete();
        else
            levelOutOfMoves();
        return;
    }
#endif
    if (event.key != engine::KeyCode::Back) return;
    event.handled = true;
    engine::Director::getInstance().end();
}

void PlayHost::checkBoardAtRest() const {
    const Level* level = get_Level();
    const std::vector<std::string> broken = BoardRestCheck::Broken(*level);
    if (broken.empty()) return;
    // Prints every broken invariant before aborting, so one crash shows them all.
    for (const std::string& invariant : broken)
        std::fprintf(stderr, "plimbo: board invariant broken at rest: %s\n", invariant.c_str());
    std::abort();
}

// ---- panel ----

void PlayHost::PrepareGoals(const std::vector<Goal>& goals) {
    // Clears all the slots first, so that unused ones show nothing. With type None they are also
    // passed over by getGoalIdx and updateGoalCount.
    for (GoalSlot& slot : goalSlots_) {
        slot.icon->setVisible(false);
        slot.count->setVisible(false);
        slot.done->setVisible(false);
        slot.type = ItemType::None;
        slot.hasPicture = false;
    }
    // Three goals fill the slots; one sits in the middle; two sit 30 % of
    // the way in from the outer slots.
    const size_t shown = std::min(goals.size(), goalSlots_.size());
    const float middle = Centre(kGoalBox).x;
    for (size_t i = 0; i < goalSlots_.size(); ++i) {
        float offset = (static_cast<float>(i) - 1.f) * kGoalSlotSpacing;
        if (shown == 1) offset = 0.f;
        // With two goals, slot 0 goes to -0.7 spacings and slot 1 to +0.7. Slot 2 lands on slot
        // 1's place but stays hidden.
        if (shown == 2) offset = (i == 0 ? -0.7f : 0.7f) * kGoalSlotSpacing;
        placeGoalSlot(goalSlots_[i], {middle + offset, kGoalIconY});
    }
    for (size_t i = 0; i < shown; ++i) {
        GoalSlot& slot = goalSlots_[i];
        const Goal& goal = goals[i];
        slot.type = goal.Type;
        const std::string file = Goal::GetFileName(goal.Type);
        if (!file.empty()) {
            slot.icon->loadTexture(file, engine::PictureSource::FrameOrFile);
            // Must follow loadTexture, because the size is worked out from the picture just
            // loaded.
            slot.icon->setContentSize(GoalIconSize(slot.icon->getPicture().getSize()));
            slot.icon->setVisible(true);
            slot.hasPicture = true;
        }
        // Comes last, since it reads the type and hasPicture set above to choose between a bare
        // number and a name with a number.
        updateGoalCount(static_cast<int>(i), goal.Count);
    }
}

void PlayHost::setMovesLeft(int n) { movesText_->setString(std::to_string(n)); }

void PlayHost::InitStars(const std::vector<int32_t>& thresholds) {
    // Each star sits on the bar where the fill reaches its threshold.
    const ScoreStars stars(thresholds);
    for (size_t i = 0; i < stars_.size(); ++i) {
        // SlotFraction counts stars from 1, the array from 0. A fraction of 0.5 puts the star at
        // 205 + 445 * 0.5 = 427.5.
        const float fraction = stars.SlotFraction(static_cast<int>(i) + 1);
        stars_[i]->setPosition({kStarBar.minX() + kStarBar.size.width * fraction, Centre(kStarBar).y});
        stars_[i]->setColor(kStarOff);
        stars_[i]->setScale(kStarScale);
    }
    // Lets onScoreBarChange light the stars again from the first. A run still in progress is
    // stopped before the bar is emptied, or its next step would fill it again.
    starsShown_ = 0;
    scoreBar_->stopActionByTag(kScoreBarTag);
    scoreBar_->setPercent(0.f);
}

void PlayHost::updateScorebar(int score) {
    scoreText_->setString(std::to_string(score));
    // The bar runs towards the score at a steady speed and lights the stars
    // it passes.
    // Before the level is built there is no score manager: an empty bar.
    ScoreManager* manager = ScoreManager::getIfExists();
    const float target = manager ? manager->get_Stars().BarPercent(score) : 0.f;
    // Starts from where the bar stands now, not from the last target, so a score that arrives
    // during a run carries on without a jump.
    const float from = scoreBar_->getPercent();
    scoreBar_->stopActionByTag(kScoreBarTag);
    // Going from 20 to 45 percent takes 25 / 50 = 0.5 seconds. The absolute value lets the bar run
    // backwards too.
    const float seconds = std::abs(target - from) / kScoreBarSpeed;
    if (seconds <= 0.f) {
        // With no distance to cover there is no action to run, but the stars are still checked
        // against the target.
        onScoreBarChange(target);
        return;
    }
    engine::Ptr<engine::Action> run =
        engine::ActionFloat::create(seconds, from, target, [this](float percent) { onScoreBarChange(percent); });
    run->setTag(kScoreBarTag);
    scoreBar_->runAction(run);
}

void PlayHost::onScoreBarChange(float percent) {
    scoreBar_->setPercent(percent);
    ScoreManager* manager = ScoreManager::getIfExists();
    if (!manager) return;
    // Stars once lit stay lit (the score manager keeps them).
    ScoreStars& stars = manager->get_Stars();
    stars.LightUpTo(percent);
    // starsShown_ remembers how many stars have already popped, so each pops once although this
    // runs at every step of the bar. A big jump can light several in one call, and the min keeps
    // the index inside stars_.
    for (; starsShown_ < std::min(stars.get_StarsLit(), static_cast<int>(stars_.size())); ++starsShown_) {
        engine::BitmapText& star = *stars_[static_cast<size_t>(starsShown_)];
        star.setColor(kStarOn);
        // The star drops to 0.48, swells to 1.8 and settles at its normal 1.2, over 0.36 seconds
        // in all.
        star.setScale(kStarScale * 0.4f);
        star.runAction(engine::Sequence::create(
            engine::EaseAction::create(engine::Ease::QuartOut, engine::ScaleTo::create(0.18f, kStarScale * 1.5f)),
            engine::EaseAction::create(engine::Ease::QuartOut, engine::ScaleTo::create(0.18f, kStarScale))));
    }
}

Vec2 PlayHost::getMovesLeftPos() const {
    // Converted into the units of the board node's parent, for things that fly beside the board.
    // While that parent is layoutRoot_ the point comes back unchanged.
    return boardNode_->getParent()->convertToNodeSpace(layoutRoot_->convertToWorldSpace(kMovesPos));
}

int PlayHost::getGoalIdx(ItemType itemType) const {
    // If several slots had the same type the last would win; -1 means the type is not a goal on
    // the panel. Unused slots are skipped, so asking for None finds nothing.
    int index = -1;
    for (int i = 0; i < kGoalSlots; ++i) {
        if (goalSlots_[static_cast<size_t>(i)].type != ItemType::None &&
            goalSlots_[static_cast<size_t>(i)].type == itemType)
            index = i;
    }
    return index;
}

Vec2 PlayHost::getGoalIconPos(int i) const {
    if (i < 0 || i >= kGoalSlots) return {};
    return goalSlots_[static_cast<size_t>(i)].icon->getPosition();
}

float PlayHost::getGoalIconScale(int i) const {
    // The width at rest: a bump in progress must not shrink what flies in.
    if (i < 0 || i >= kGoalSlots || !goalSlots_[static_cast<size_t>(i)].hasPicture) return kGoalIconSize;
    // Despite the name this is a width in units, not a factor. setScale does not touch the content
    // size, so a bump leaves it alone.
    return goalSlots_[static_cast<size_t>(i)].icon->getContentSize().width;
}

const engine::ImageView* PlayHost::get_GoalIcon(int i) const {
    if (i < 0 || i >= kGoalSlots) return nullptr;
    // The slot keeps ownership; the pointer is good only as long as the host.
    return goalSlots_[static_cast<size_t>(i)].icon.get();
}

engine::Rect PlayHost::GoalSlotBounds(int i) const {
    if (i < 0 || i >= kGoalSlots) return {};
    const GoalSlot& slot = goalSlots_[static_cast<size_t>(i)];
    // The count and the check mark are included even while hidden, so the bounds cover whatever
    // the slot may show later. The icon counts only if it has a picture.
    engine::Rect box = slot.count->getBoundingBox();
    if (slot.hasPicture) box = Union(box, slot.icon->getBoundingBox());
    return Union(box, slot.done->getBoundingBox());
}

bool PlayHost::IsGoalDone(int i) const {
    if (i < 0 || i >= kGoalSlots) return false;
    return goalSlots_[static_cast<size_t>(i)].done->isVisible();
}

void PlayHost::playGoalFx(int i) {
    if (i < 0 || i >= kGoalSlots) return;
    // The icon bumps as something arrives (the particles belong to the full panel).
    engine::ImageView& icon = *goalSlots_[static_cast<size_t>(i)].icon;
    // Arrivals can come faster than the 0.4 seconds a bump lasts. Stopping the old bump and going
    // back to full size first makes each one start from 1 and not from a half-shrunk icon.
    icon.stopActionByTag(kGoalBumpTag);
    icon.setScale(1.f);
    engine::Ptr<engine::Action> bump =
        engine::Sequence::create(engine::EaseAction::create(engine::Ease::QuadOut, engine::ScaleTo::create(0.2f, 0.7f)),
                                 engine::EaseAction::create(engine::Ease::QuadIn, engine::ScaleTo::create(0.2f, 1.f)));
    bump->setTag(kGoalBumpTag);
    icon.runAction(bump);
}

// With a picture, a count of 3 shows "3", and 0 hides the number and puts the check mark there.
// Without one the name stays, as in "Rocket 0", and the mark goes above it. Counts below zero are
// shown and reported as 0.
void PlayHost::updateGoalCount(int i, int count) {
    if (i < 0 || i >= kGoalSlots) return;
    GoalSlot& slot = goalSlots_[static_cast<size_t>(i)];
    // A slot without a goal changes nothing and sends no event.
    if (slot.type == ItemType::None) return;
    const bool done = count <= 0;
    // A kind without a picture is named beside its count.
    const std::string name = slot.hasPicture ? "" : std::string(ItemTypeName(slot.type)) + " ";
    slot.count->setString(name + std::to_string(std::max(count, 0)));
    slot.count->setVisible(!done || !slot.hasPicture);
    // Without a picture the mark takes the icon's place above the name.
    slot.done->setPosition(slot.hasPicture ? slot.count->getPosition() : slot.icon->getPosition());
    slot.done->setVisible(done);
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("goal",
                    {{"goal", i},
                     {"kind", static_cast<size_t>(i) < goalNames_.size() ? goalNames_[static_cast<size_t>(i)]
                                                                         : std::string(ItemTypeName(slot.type))},
                     {"remaining", std::max(count, 0)}});
}

void PlayHost::refusedTapEvent(engine::Vec2 design, const char* reason) const {
    // The active test comes first, so no cell is looked up when nobody listens.
    GameEvents& events = GameServices::current().events();
    if (!events.active()) return;
    // A touch off the board is no tap at all.
    if (const std::optional<std::pair<int, int>> cell = CellAt(design))
        events.emit("tap",
                    {{"x", cell->first}, {"y", cell->second}, {"accepted", false}, {"reason", std::string(reason)}});
}

void PlayHost::levelEndEvent(const char* result) const {
    GameEvents& events = GameServices::current().events();
    if (!events.active()) return;
    // Sent as the ending starts, so on a win the score and the moves are those from before the
    // moves-left bonus.
    events.emit("level_end",
                {{"result", std::string(result)}, {"score", get_Score()}, {"moves_left", get_MovesLeft()}});
}

// ---- end of the level ----

void PlayHost::levelComplete() {
    if (levelCompleted_) return;
    levelCompleted_ = true;
    touchInputWorking_ = false;
    state_ = State::Won;
    levelEndEvent("won");
    OrvBridge::sendUMEvent(levelNumber_, OrvBridge::LevelClear);
    // A zero delay leaves the rest to the scheduler, so it does not run inside the call that
    // completed the level.
    scheduleOnce(
        [this](float) {
            showStatus("Level clear!");
            SoundManager::pauseBgMusic();
            SoundManager::playEffectSound(SoundManager::Plimbo);
            scheduleOnce(
                [this](float) {
                    ScoreManager::getInstance().StartMovesLeftBonus(getMovesLeftPos(),
                                                                    [this] { levelBonusFinished(); });
                },
                kClearLogoSeconds, "levelClearLogo");
        },
        0.f, "completeDlgDelay");
}

void PlayHost::levelBonusFinished() {
    scheduleOnce(
        [this](float) {
            // Only now do the level's frames stop, since the bonus still needed them.
            // endSequenceFinished_ tells that the whole ending has played.
            logicWorking_ = false;
            endSequenceFinished_ = true;
            // Where the level-clear dialog will open.
            SoundManager::playEffectSound(SoundManager::LevelClear);
        },
        0.f, "charAnimationDelay");
}

// There is no bonus to wait for, so unlike a win everything happens in this one call: frames and
// input stop, the event goes out and the sequence is finished on return.
void PlayHost::levelOutOfMoves() {
    if (state_ == State::OutOfMoves) return;
    logicWorking_ = false;
    touchInputWorking_ = false;
    state_ = State::OutOfMoves;
    levelEndEvent("out_of_moves");
    OrvBridge::sendUMEvent(levelNumber_, OrvBridge::LevelFail);
    showStatus("Out of moves");
    // Where the level-fail dialog will open.
    SoundManager::playEffectSound(SoundManager::LevelFail);
    endSequenceFinished_ = true;
}

void PlayHost::showStatus(const std::string& text) {
    statusText_->setString(text);
    statusText_->setVisible(true);
}

void PlayHost::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Sound waits until the scene's entrance is over, so it does not start during a transition.
    SoundManager::playEffectSound(SoundManager::LevelGoal);
    SoundManager::playBgMusic(SoundManager::GameBg1);
}

void PlayHost::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    // The level goes as soon as the scene starts to leave, so it gets no frames while going out.
    // The later call in onExit then finds nothing left to do.
    tearDown();
}

void PlayHost::onExit() {
    // Runs before the base class exit, and covers a host that leaves without having been torn down
    // already.
    tearDown();
    engine::Layer::onExit();
}

void PlayHost::tearDown() {
    if (tornDown_) return;
    // Set before any of the work, so a call that comes back here during the clean-up returns at
    // once. A failed Start, both exit hooks and the destructor all lead here.
    tornDown_ = true;
    logicWorking_ = false;
    touchInputWorking_ = false;
    unschedule("onframe");
    // getIfExists avoids creating a score manager just to clear it. The callback goes first, while
    // the manager still exists, so no score change during the clean-up reaches the panel.
    if (ScoreManager* score = ScoreManager::getIfExists()) score->scoreBarUpdater = nullptr;
    // The level's flows go with the builder's tear-down, before the manager
    // their steps call.
    if (builder_) builder_->cleanUp();
    builder_.reset();  // with it the level's context and catalogues
    BoosterManager::cleanUp();
}
