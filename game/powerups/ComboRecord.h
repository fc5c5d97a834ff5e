#pragma once
// What a combo keeps from the tap that fused it: the scores of the power-ups
// it swallowed and the group they came from. The tap made every cell of the
// group reject falls; the combo owes each cell exactly one release, given
// when its effect lets the cells go or, at the latest, when it is removed
// (a combo removed early must not leave its cells closed, nor release them
// twice). The group goes back to the pool with Reset().
#include "game/board/MatchGroup.h"

class ComboRecord {
public:
    void AddScore(int score) { collectedScore += score; }
    int get_CollectedScore() const { return collectedScore; }

    // The group's cells reject falls from now until ReleaseCells().
    void Take(MatchGroupPtr taken);
    // Lets every cell of the group accept falls again; later calls do nothing.
    void ReleaseCells();
    // Releases what is still held, gives the group back and forgets the score.
    void Reset();

    MatchGroup* get_Group() const { return group.get(); }
    bool get_CellsHeld() const { return cellsHeld; }

private:
    int collectedScore = 0;
    MatchGroupPtr group;
    bool cellsHeld = false;
};
