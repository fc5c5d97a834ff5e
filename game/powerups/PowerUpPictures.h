#pragma once
// The finished pictures of the power-ups, by the names the game asks for.
// A sprite takes over the picture's frame (sprite-frame cache first, then
// the file); a missing picture shows the engine's named placeholder.
#include <string>

#include "engine/core/Sprite.h"
#include "game/board/MatchType.h"

class PowerUpPictures {
public:
    static constexpr const char* kHorizontalRocket = "image/play/rockethorizantal.png";
    static constexpr const char* kVerticalRocket = "image/play/rocketvertical.png";
    static constexpr const char* kRocketTop = "image/play/rockettop.png";
    static constexpr const char* kRocketRight = "image/play/rocketright.png";
    static constexpr const char* kRocketBottom = "image/play/rocketbottom.png";
    static constexpr const char* kRocketLeft = "image/play/rocketleft.png";
    static constexpr const char* kBomb = "image/play/bomb.png";
    // The plain (silver) disco ball, for a ball without a colour.
    static constexpr const char* kPlainDiscoBall = "image/play/earthmul.png";

    // "image/play/discoballcolor1..6.png" for colours 0..5; the plain ball
    // for anything else.
    static std::string DiscoBall(MatchType colour);

    static void Show(engine::Sprite& sprite, const std::string& picture);
};
