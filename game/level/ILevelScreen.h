#pragma once
// What the level asks of the play screen besides its goal panel: the moves
// counter and the two ends of a level. The play screen implements it and
// hands itself to Level::set_Screen; the level runs headless with none.
//
// levelComplete() and levelOutOfMoves() are told on every settled frame
// from the 31st on, not once: the screen starts its sequence the first
// time and ignores the repeats.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;
    // Moves allowed minus moves used, after every move and extra moves.
    virtual void setMovesLeft(int movesLeft) = 0;
    // All goals met and the board still for 30 frames.
    virtual void levelComplete() = 0;
    // No move left, goals open, and the board still for 30 frames.
    virtual void levelOutOfMoves() = 0;
};
