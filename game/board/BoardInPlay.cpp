/*
 * Keeps one pointer per thread to the level context in play; the getters read through it and give
 * null without one.
 */
#include "game/board/BoardInPlay.h"

namespace {
thread_local BoardInPlay* active = nullptr;
}

BoardLevel* BoardInPlay::Level() { return active ? active->activeLevel : nullptr; }
engine::Node* BoardInPlay::SchedulerNode() { return active ? active->schedulerNode : nullptr; }
engine::Node* BoardInPlay::PmUpdateNode() { return active ? active->pmUpdateNode : nullptr; }
void BoardInPlay::SetActive(BoardInPlay* inPlay) { active = inPlay; }
