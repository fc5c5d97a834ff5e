/*
 * Keeps the level's running score, floats each visible gain over the board and holds the
 * end-of-level bonus. RaiseScore() changes the total before it emits the event, so the event
 * carries the new total. SceneReloadedSetups() resets the score, stars and bonus but leaves
 * bonusStarter and scoreBarUpdater as they are.
 */
#include "game/turn/ScoreManager.h"

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapText.h"
#include "game/board/BoardBuilder.h"
#include "game/board/BoardLevel.h"
#include "game/services/GameServices.h"
#include "game/services/LevelSlot.h"

namespace {

// By MatchType: yellow, red, blue, green, purple, orange.
constexpr const char* kColourFonts[] = {
    "fonts/numberyellow.fnt", "fonts/numberred.fnt",    "fonts/numberblue.fnt",
    "fonts/numbergreen.fnt",  "fonts/numberpurple.fnt", "fonts/numberorange.fnt",
};
constexpr const char* kNoColourFont = "fonts/numberwhite.fnt";

}  // namespace

ScoreManager& ScoreManager::getInstance() { return LevelSlot<ScoreManager>::Get("ScoreManager"); }

ScoreManager* ScoreManager::getIfExists() { return LevelSlot<ScoreManager>::IfExists(); }

void ScoreManager::cleanUp() {
    // Looked up with getIfExists() so that a tear-down does not create a manager only to destroy
    // it.
    if (ScoreManager* manager = getIfExists()) manager->DropBonus();
    LevelSlot<ScoreManager>::Drop();
}

void ScoreManager::SceneReloadedSetups(BoardLevel* level_) {
    DropBonus();
    level = level_;
    currentScore = 0;
    // Without a level the list is empty, which Reset() turns into thresholds of 1.
    stars.Reset(level ? level->get_Stars() : std::vector<int32_t>{});
}

void ScoreManager::set_CurrentScore(int score) {
    currentScore = score;
    if (scoreBarUpdater) scoreBarUpdater(currentScore);
}

void ScoreManager::RaiseScore(int amount, engine::Vec2 position, MatchType colour) {
    if (amount == 0) return;
    ScoreManager& manager = getInstance();
    manager.set_CurrentScore(manager.currentScore + amount);
    if (GameEvents& events = GameServices::current().events(); events.active())
        events.emit("score", {{"amount", amount}, {"total", manager.currentScore}, {"style", FontForColour(colour)}});
    manager.ShowGain(amount, position, colour);
}

// Writes the field directly, so scoreBarUpdater is not called. From 100, a sudden 50 leaves the
// bar alone, and a later RaiseScore() of 10 hands it 160.
void ScoreManager::RaiseSudden(int amount) { getInstance().currentScore += amount; }

std::string ScoreManager::FontForColour(MatchType colour) {
    return IsCubeColor(colour) ? kColourFonts[MatchTypeIndex(colour)] : kNoColourFont;
}

void ScoreManager::ShowGain(int amount, engine::Vec2 position, MatchType colour) const {
    BoardBuilder* builder = level ? level->get_BoardBuilder() : nullptr;
    engine::Node* board = builder ? builder->get_BoardNode() : nullptr;
    engine::Node* parent = board ? board->getParent() : nullptr;
    if (!parent) return;  // no board on screen: the total alone changes

    engine::Ptr<engine::BitmapText> label = engine::BitmapText::create(std::to_string(amount), FontForColour(colour));
    // The label hangs on the board's parent, not on the board, so the position goes through world
    // space into the parent's space.
    label->setPosition(parent->convertToNodeSpace(board->convertToWorldSpace(position)));
    // The label does not inherit the board's scale, so it is applied by hand: a board at 0.5 gives
    // a label at 0.6.
    label->setScale(board->getScale() * kFloatScale);
    parent->addChild(label, kFloatDrawOrder);
    // The rise and the fade run side by side for the same time; the removal follows the rise, when
    // the fade is done too.
    label->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::EaseAction::create(engine::Ease::QuartOut,
                                                            engine::MoveBy::create(kFloatSeconds, {0.f, kFloatRise})),
                                 engine::RemoveSelf::create()),
        engine::EaseAction::create(engine::Ease::QuartIn, engine::FadeOut::create(kFloatSeconds))));
}

void ScoreManager::StartMovesLeftBonus(engine::Vec2 movesLeftPos, std::function<void()> onFinished) {
    // A finished bonus is kept, so this turns away further starts until DropBonus() clears it.
    if (bonus) return;
    if (!level || !bonusStarter) {
        // Nothing to convert; the screen's sequence must still go on.
        if (onFinished) onFinished();
        return;
    }
    bonus = bonusStarter(movesLeftPos, std::move(onFinished));
}

bool ScoreManager::IsBonusFinished() const { return bonus && bonus->IsFinished(); }

void ScoreManager::DropBonus() {
    // The pointer is shared, so letting go of it might not end the bonus; it has to be told to
    // stop.
    if (bonus) bonus->Cancel();
    bonus.reset();
}
