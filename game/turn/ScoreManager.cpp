#include "game/turn/ScoreManager.h"

#include <memory>

namespace {
std::unique_ptr<ScoreManager>& Instance() {
    static std::unique_ptr<ScoreManager> instance;
    return instance;
}
}  // namespace

ScoreManager& ScoreManager::getInstance() {
    if (!Instance()) Instance().reset(new ScoreManager());
    return *Instance();
}

ScoreManager* ScoreManager::getIfExists() { return Instance().get(); }

void ScoreManager::cleanUp() { Instance().reset(); }

void ScoreManager::SceneReloadedSetups(Level* level_) {
    level = level_;
    currentScore = 0;
}

void ScoreManager::set_CurrentScore(int score) {
    currentScore = score;
    if (scoreBarUpdater) scoreBarUpdater(currentScore);
}

void ScoreManager::RaiseScore(int amount, engine::Vec2 position, MatchType colour) {
    (void)position;  // where the floating number starts
    (void)colour;    // its font
    if (amount == 0) return;
    ScoreManager& manager = getInstance();
    manager.set_CurrentScore(manager.currentScore + amount);
}

void ScoreManager::RaiseSudden(int amount) { getInstance().currentScore += amount; }
