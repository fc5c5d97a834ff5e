#include "game/obstacles/ObstaclePictures.h"

#include <algorithm>

#include "game/powerups/PowerUpPictures.h"

namespace {

constexpr const char* kColourWords[MatchTypeCount] = {"yellow", "red", "blue", "green", "purple", "orange"};

int Clamp(int index, int count) { return std::clamp(index, 0, count - 1); }

// Out-of-range colours show the first colour's picture rather than none.
const char* ColourWord(MatchType colour) { return kColourWords[IsCubeColor(colour) ? MatchTypeIndex(colour) : 0]; }

}  // namespace

std::string ObstaclePictures::Crate(int index) {
    index = Clamp(index, kCrateLayers);
    return index == 0 ? "image/play/crate.png" : "image/play/cratelayer" + std::to_string(index) + ".png";
}

std::string ObstaclePictures::ColoredCrate(MatchType colour, int index) {
    return std::string("image/play/colorcrate") + ColourWord(colour) +
           std::to_string(Clamp(index, kColoredCrateLayers)) + ".png";
}

std::string ObstaclePictures::ColoredBalloon(MatchType colour) {
    const int number = IsCubeColor(colour) ? MatchTypeIndex(colour) + 1 : 1;
    return "image/play/coloredballoon" + std::to_string(number) + ".png";
}

std::string ObstaclePictures::WatermelonSlice(int index) {
    return "image/play/watermelon" + std::to_string(Clamp(index, kWatermelonSlices) + 1) + ".png";
}

std::string ObstaclePictures::Penguin(int index) {
    return "image/play/penguin/penguin" + std::to_string(Clamp(index, kPenguinStages) + 1) + ".png";
}

std::string ObstaclePictures::EasterEgg(MatchType colour) {
    if (!IsCubeColor(colour)) return "image/play/easteregg.png";
    return std::string("image/play/egg") + ColourWord(colour) + ".png";
}

void ObstaclePictures::Show(engine::Sprite& sprite, const std::string& picture) {
    PowerUpPictures::Show(sprite, picture);
}
