#pragma once
// A balloon of one colour: only a neighbouring match of its colour pops it
// (power-ups, boosters and blasters pop it whatever their colour). It
// answers its colour but is neither tapped nor taken by a disco ball.
#include "game/obstacles/ObstacleItem.h"

// 0 none, 1..6 for the colours 0..5.
enum class ColoredBalloonType : int { None = 0 };

class ColoredBalloonItem : public SpriteObstacleItem {
public:
    static constexpr int kTextureWidening = 20;  // points on each side

    ColoredBalloonItem();

    // Balloon number 1..6 (editor id - 103); anything else (a broken
    // editor id) becomes a yellow balloon.
    void SetupItem(int balloonType);
    MatchType get_Colour() const { return colour; }
    ColoredBalloonType get_BalloonType() const { return balloonType; }

    MatchType GetMatchType() override { return colour; }
    bool CanExplodeDueToExplodeInNeigbour(MatchType matchColour) override { return matchColour == colour; }
    void PlayOnExplodeStartedAnimation() override;

    // Balloon number of an editor id: 1..6 for 104..109, else 0.
    static int BalloonTypeOfEditorId(int editorId);

private:
    MatchType colour = MatchType::Yellow;
    ColoredBalloonType balloonType = ColoredBalloonType::None;
};
