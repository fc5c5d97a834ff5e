#pragma once
// The level in play on this thread as the board and the rules see it, and
// the nodes its per-frame work runs on. The level context is one (it owns
// these for its level and makes itself the one in play when active), so
// the layers below the level reach the level in play without naming it.
// None between levels.
namespace engine {
class Node;
}
class BoardLevel;

class BoardInPlay {
public:
    BoardLevel* activeLevel = nullptr;
    engine::Node* schedulerNode = nullptr;
    engine::Node* pmUpdateNode = nullptr;

    // The level in play on this thread, or none.
    static BoardLevel* Level();
    static engine::Node* SchedulerNode();
    static engine::Node* PmUpdateNode();

protected:
    // The level context, as it becomes active and stops being active.
    static void SetActive(BoardInPlay* inPlay);
};
