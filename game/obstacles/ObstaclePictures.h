#pragma once
// The pictures of the single-cell obstacles, by the names the board asks
// for. A sprite takes over the picture's frame (sprite-frame cache first,
// then the file); a missing picture shows the engine's named placeholder.
#include <string>

#include "engine/core/Sprite.h"
#include "game/board/MatchType.h"

class ObstaclePictures {
public:
    static constexpr const char* kEmpty = "image/common/empty.png";
    static constexpr const char* kCage = "image/play/wire.png";
    static constexpr const char* kMetalCrate = "image/play/metalcrate.png";
    static constexpr const char* kBalloon = "image/play/balloon.png";
    static constexpr const char* kPinata = "image/play/pinata.png";
    static constexpr const char* kLightBulbOn = "image/play/lightbulbon.png";
    static constexpr const char* kLightBulbOff = "image/play/lightbulboff.png";
    static constexpr const char* kHoneyOpen = "image/play/honey2.png";
    static constexpr const char* kHoneyClosed = "image/play/honey1.png";
    static constexpr const char* kGiftBox = "image/play/gift/gift1.png";
    static constexpr int kCrateLayers = 4;
    static constexpr int kColoredCrateLayers = 3;
    static constexpr int kWatermelonSlices = 3;
    static constexpr int kPenguinStages = 4;

    // Picture (layers - 1) of the crate: 0..3.
    static std::string Crate(int index);
    // Picture (layers - 1) of a coloured crate: 0..2 of its colour.
    static std::string ColoredCrate(MatchType colour, int index);
    // Colours 0..5.
    static std::string ColoredBalloon(MatchType colour);
    // Slices 0..2, outermost first.
    static std::string WatermelonSlice(int index);
    // Pictures 0..3.
    static std::string Penguin(int index);
    // 0 the unpainted egg, colour + 1 a painted one.
    static std::string EasterEgg(MatchType colour);

    static void Show(engine::Sprite& sprite, const std::string& picture);
};
