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
#include "game/board/Grid.h"
#include "game/board/Item.h"
#include "game/board/TapListener.h"
#include "game/level/GoalName.h"
#include "game/level/ImageLibrary.h"
#include "game/level/Level.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelMetaData.h"
#include "game/play/BoardRestCheck.h"
#include "game/play/ItemTypeName.h"
#include "game/powerups/ParticleLibrary.h"
#include "game/powerups/PowerUpFactory.h"
#include "game/turn/FallManager.h"
#include "game/turn/ScoreManager.h"
#include "game/turn/conex/cnxFlowManager.h"

using engine::Vec2;

namespace {

constexpr engine::Size kDesign{720, 1280};
constexpr Vec2 kBoardCentre{360, 590};
constexpr Vec2 kMovesPos{110, 1170};
constexpr Vec2 kScorePos{110, 1100};
constexpr std::array<Vec2, PlayHost::kGoalSlots> kGoalSlotPos = {Vec2{330, 1175}, Vec2{470, 1175}, Vec2{610, 1175}};
constexpr float kGoalCountDrop = 58.f;
constexpr int kGoalBumpTag = 273;
constexpr engine::Color4 kPanelText{255, 255, 255, 255};

// The goal names as the file writes them, matched to the level's goals
// (which the builder sorted and may have extended by a bubble goal).
std::vector<std::string> FileGoalNames(const LevelMetaData& data, const std::vector<Goal>& goals) {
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
        "plist/play/birdhouse.plist", "plist/play/border.plist", "plist/play/penguin.plist", "plist/play/wall.plist",
        "plist/play/diamond.plist",   "plist/play/stone.plist",  "plist/play/mole.plist",    "plist/play/potion.plist",
        "plist/play/gift.plist",      "plist/play/hanoi.plist",  "plist/play/ufo.plist",     "plist/play/playgame.plist",
        "plist/play/playgame1.plist",
    };
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets) {
        if (cache.isSheetLoaded(sheet)) continue;
        for (const std::string& problem : cache.addSpriteFramesWithFile(sheet).errors) engine::logLine(problem);
    }
}

std::string GoalIconFile(ItemType type) {
    if (!IsSolidColorItemType(type)) return {};
    return "image/play/solidcolor" + std::to_string(ItemTypeIndex(type) - ItemTypeIndex(ItemType::SolidYellow) + 1) + ".png";
}

engine::Ptr<engine::Text> PanelText(engine::Node& parent, Vec2 position, float size) {
    engine::Ptr<engine::Text> text = engine::Text::create("", "", size);
    text->setTextColor(kPanelText);
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(position);
    parent.addChild(text, 20);
    return text;
}

}  // namespace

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

    movesText_ = PanelText(*layoutRoot_, kMovesPos, 40);
    scoreText_ = PanelText(*layoutRoot_, kScorePos, 28);
    statusText_ = PanelText(*layoutRoot_, kBoardCentre, 56);
    statusText_->setVisible(false);
    for (int i = 0; i < kGoalSlots; ++i) {
        GoalSlot& slot = goalSlots_[static_cast<size_t>(i)];
        slot.icon = engine::ImageView::create();
        slot.icon->setAnchorPoint({0.5f, 0.5f});
        slot.icon->setPosition(kGoalSlotPos[static_cast<size_t>(i)]);
        slot.icon->setVisible(false);
        layoutRoot_->addChild(slot.icon, 20);
        slot.count = PanelText(*layoutRoot_, kGoalSlotPos[static_cast<size_t>(i)] - Vec2{0, kGoalCountDrop}, 26);
        slot.count->setVisible(false);
    }
    updateScorebar(0);
}

engine::Ptr<engine::Scene> PlayHost::CreateScene(const engine::Ptr<PlayHost>& host) {
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(host);
    return scene;
}

bool PlayHost::Start(const LevelSource& source, uint32_t seed, std::string& error) {
    LoadBoardSheets();
    ImageLibrary::getInstance().init();
    ParticleLibrary::getInstance().init();
    // Start-up's part until it exists: the factory knows the power-ups.
    PowerUpFactory::AddBuiltIns();
    builder_ = std::make_unique<LevelBuilder>(this, layoutRoot_, boardNode_);
    const LevelBuildResult built = source.file.empty() ? builder_->build(source.number, seed)
                                                       : builder_->build(source.file, seed);
    Level* level = get_Level();
    if (!built || !level || !level->get_Grid()) {
        error = "cannot play " + source.Describe() + (built.message.empty() ? "" : ": " + built.message);
        tearDown();
        return false;
    }
    level->set_Screen(this);
    if (const LevelMetaData* data = builder_->get_LevelData()) goalNames_ = FileGoalNames(*data, level->get_Goals());
    PrepareGoals(level->get_Goals());
    setMovesLeft(level->get_MovesLeft());
    InitStars(level->stars);
    ScoreManager::getInstance().scoreBarUpdater = [this](int score) { updateScorebar(score); };
    updateScorebar(get_Score());

    schedule([this](float dt) { onFrame(dt); }, "onframe");
    logicWorking_ = true;
    touchInputWorking_ = true;
    return true;
}

Level* PlayHost::get_Level() const { return builder_ ? builder_->currentLevel : nullptr; }

Grid* PlayHost::get_Grid() const {
    Level* level = get_Level();
    return level ? level->get_Grid() : nullptr;
}

bool PlayHost::IsLevelDecided() const {
    const Level* level = get_Level();
    if (!level) return true;
    return state_ != State::Playing || level->goalsCompleted || level->movesUsed >= level->moveCount;
}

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
    return boardNode_->convertToWorldSpace(cell->GetFrozenPosition());
}

std::optional<std::pair<int, int>> PlayHost::CellAt(Vec2 design) const {
    const Grid* grid = get_Grid();
    if (!grid) return std::nullopt;
    const Vec2 board = boardNode_->convertToNodeSpace(design);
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
    if (!tornDown_ && IsBoardQuiet()) checkBoardAtRest();
#endif
}

bool PlayHost::onTouchBegan(const engine::Touch& touch) {
    (void)touch;
    return true;
}

void PlayHost::onTouchEnded(const engine::Touch& touch) {
    if (onTouchEnd) onTouchEnd(touch.location);
    if (!logicWorking_ || !touchInputWorking_) return;
    Cell* cell = TapListener::GetTouchedCell(touch);
    if (!cell || !cell->get_HasItem()) return;
    if (!LevelBuilder::getItemSprite(cell->get_CurrentItem())) return;
    cell->grid->UserPerfomedTouchOnCell(cell);
}

void PlayHost::onKeyPressed(engine::KeyEvent& event) {
    if (event.key != engine::KeyCode::Back) return;
    event.handled = true;
    engine::Director::getInstance().end();
}

void PlayHost::checkBoardAtRest() const {
    const Level* level = get_Level();
    const std::vector<std::string> broken = BoardRestCheck::Broken(*level);
    if (broken.empty()) return;
    for (const std::string& invariant : broken) std::fprintf(stderr, "plimbo: board invariant broken at rest: %s\n", invariant.c_str());
    std::abort();
}

// ---- panel ----

void PlayHost::PrepareGoals(const std::vector<Goal>& goals) {
    for (GoalSlot& slot : goalSlots_) {
        slot.icon->setVisible(false);
        slot.count->setVisible(false);
        slot.type = ItemType::None;
    }
    // One goal sits in the middle; two sit 30 % of the way in from the sides.
    const size_t shown = std::min(goals.size(), goalSlots_.size());
    for (size_t i = 0; i < goalSlots_.size(); ++i) {
        Vec2 position = kGoalSlotPos[i];
        if (shown == 1) position = kGoalSlotPos[1];
        if (shown == 2) position = kGoalSlotPos[i == 0 ? 0 : 2] * 0.7f + kGoalSlotPos[1] * 0.3f;
        goalSlots_[i].icon->setPosition(position);
        goalSlots_[i].count->setPosition(position - Vec2{0, kGoalCountDrop});
    }
    for (size_t i = 0; i < shown; ++i) {
        GoalSlot& slot = goalSlots_[i];
        const Goal& goal = goals[i];
        slot.type = goal.Type;
        const std::string file = GoalIconFile(goal.Type);
        if (!file.empty()) {
            slot.icon->loadTexture(file, engine::PictureSource::File);
            slot.icon->setContentSize({kGoalIconSize, kGoalIconSize});
            slot.icon->setVisible(true);
        }
        slot.count->setVisible(true);
        updateGoalCount(static_cast<int>(i), goal.Count);
    }
}

void PlayHost::setMovesLeft(int n) { movesText_->setString("Moves " + std::to_string(n)); }

void PlayHost::InitStars(const std::vector<int32_t>& thresholds) { starThresholds_ = thresholds; }

void PlayHost::updateScorebar(int score) {
    // Stars once lit stay lit (the score manager keeps them).
    ScoreManager::getInstance().get_Stars().LightUpTo(ScoreManager::getInstance().get_Stars().BarPercent(score));
    const int stars = ScoreManager::getInstance().get_StarsEarned();
    scoreText_->setString("Score " + std::to_string(score) + (stars > 0 ? "  " + std::string(static_cast<size_t>(stars), '*') : ""));
}

Vec2 PlayHost::getMovesLeftPos() const {
    return boardNode_->getParent()->convertToNodeSpace(layoutRoot_->convertToWorldSpace(kMovesPos));
}

int PlayHost::getGoalIdx(ItemType itemType) const {
    int index = -1;
    for (int i = 0; i < kGoalSlots; ++i) {
        if (goalSlots_[static_cast<size_t>(i)].type != ItemType::None && goalSlots_[static_cast<size_t>(i)].type == itemType) index = i;
    }
    return index;
}

Vec2 PlayHost::getGoalIconPos(int i) const {
    if (i < 0 || i >= kGoalSlots) return {};
    return goalSlots_[static_cast<size_t>(i)].icon->getPosition();
}

float PlayHost::getGoalIconScale(int i) const {
    (void)i;
    return kGoalIconSize;
}

void PlayHost::playGoalFx(int i) {
    if (i < 0 || i >= kGoalSlots) return;
    // The icon bumps as something arrives (the particles belong to the full panel).
    engine::ImageView& icon = *goalSlots_[static_cast<size_t>(i)].icon;
    icon.stopActionByTag(kGoalBumpTag);
    icon.setScale(1.f);
    engine::Ptr<engine::Action> bump = engine::Sequence::create(
        engine::EaseAction::create(engine::Ease::QuadOut, engine::ScaleTo::create(0.2f, 0.7f)),
        engine::EaseAction::create(engine::Ease::QuadIn, engine::ScaleTo::create(0.2f, 1.f)));
    bump->setTag(kGoalBumpTag);
    icon.runAction(bump);
}

void PlayHost::updateGoalCount(int i, int count) {
    if (i < 0 || i >= kGoalSlots) return;
    GoalSlot& slot = goalSlots_[static_cast<size_t>(i)];
    const std::string name = slot.icon->isVisible() ? "" : std::string(ItemTypeName(slot.type)) + " ";
    slot.count->setString(count <= 0 ? name + "done" : name + std::to_string(count));
}

// ---- end of the level ----

void PlayHost::levelComplete() {
    if (levelCompleted_) return;
    levelCompleted_ = true;
    touchInputWorking_ = false;
    state_ = State::Won;
    scheduleOnce([this](float) {
        showStatus("Level clear!");
        scheduleOnce(
            [this](float) {
                ScoreManager::getInstance().StartMovesLeftBonus(getMovesLeftPos(), [this] { levelBonusFinished(); });
            },
            kClearLogoSeconds, "levelClearLogo");
    }, 0.f, "completeDlgDelay");
}

void PlayHost::levelBonusFinished() {
    scheduleOnce([this](float) {
        logicWorking_ = false;
        endSequenceFinished_ = true;
    }, 0.f, "charAnimationDelay");
}

void PlayHost::levelOutOfMoves() {
    if (state_ == State::OutOfMoves) return;
    logicWorking_ = false;
    touchInputWorking_ = false;
    state_ = State::OutOfMoves;
    showStatus("Out of moves");
    endSequenceFinished_ = true;
}

void PlayHost::showStatus(const std::string& text) {
    statusText_->setString(text);
    statusText_->setVisible(true);
}

void PlayHost::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    tearDown();
}

void PlayHost::onExit() {
    tearDown();
    engine::Layer::onExit();
}

void PlayHost::tearDown() {
    if (tornDown_) return;
    tornDown_ = true;
    logicWorking_ = false;
    touchInputWorking_ = false;
    unschedule("onframe");
    if (ScoreManager* score = ScoreManager::getIfExists()) score->scoreBarUpdater = nullptr;
    if (builder_) builder_->cleanUp();
    builder_.reset();
    ImageLibrary::cleanup();
    ParticleLibrary::cleanUp();
}
