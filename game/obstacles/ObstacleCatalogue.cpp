#include "game/obstacles/ObstacleCatalogue.h"

#include <cstddef>

#include "game/services/SoundManager.h"

namespace {

constexpr ObstacleAnswer d = ObstacleAnswer::Default;
constexpr ObstacleAnswer Y = ObstacleAnswer::Yes;
constexpr ObstacleAnswer N = ObstacleAnswer::No;
constexpr ObstacleAnswer R = ObstacleAnswer::Rule;
constexpr ObstacleAnswer F = ObstacleAnswer::Forward;
constexpr int none = ObstacleCatalogue::kNoSound;

using C = ObstacleClass;
using S = SoundManager;
using K = ItemType;

// Columns of the answers: Fall Tap Bub Dis Sp Bo Ha Gl An Nb Co Ea Tu Wo Ra Cs Dr.
// clang-format off
constexpr std::array<ObstacleRow, ObstacleCatalogue::kClassCount> kRows{{
    {C::Frame, "FrameItem", K::Frame, 1, {N, N, N, d, d, d, d, d, d, Y, d, d, d, d, d, d, Y}, 0, none},
    {C::Crate, "CrateItem", K::Crate, 1, {N, N, d, d, d, d, d, d, d, Y, d, d, d, d, d, d, Y}, 500, S::CrateX},
    {C::ColoredCrate, "ColoredCrateItem", K::ColoredCrate, 1, {N, N, d, d, d, d, d, d, d, R, d, d, d, d, d, d, Y}, 500, S::CrateX},
    {C::MetalCrate, "MetalCrateItem", K::MetalCrate, 1, {N, d, d, d, d, d, d, d, d, d, d, d, d, d, d, N, Y}, 1000, S::MetalCrateX},
    {C::Balloon, "BalloonItem", K::Balloon, 1, {d, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, Y, d}, 500, S::BalloonExplode},
    {C::ColoredBalloon, "ColoredBalloonItem", K::ColoredBalloon, 1, {d, N, d, N, d, d, d, d, d, R, d, d, d, d, d, Y, d}, 500, S::ClrBalloonX},
    {C::Pinata, "PinataItem", K::Pinata, 1, {d, d, d, d, d, d, d, d, d, d, d, d, d, d, d, Y, d}, 1000, S::PinataX},
    {C::LightBulb, "LightBulbItem", K::LightBulb, 1, {d, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, Y, d}, 500, S::BulbX},
    {C::Honey, "HoneyItem", K::Honey, 1, {R, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, Y, Y}, 500, S::HoneyX},
    {C::Watermelon, "WatermelonItem", K::Watermelon, 1, {d, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, Y, d}, 500, S::WatermelonX},
    {C::Hanoi, "HanoiItem", K::Hanoi, 1, {N, N, d, d, d, d, d, d, d, Y, d, d, d, d, d, d, Y}, 500, S::HanoiX},
    {C::Penguin, "PenguinItem", K::Penguin, 1, {Y, d, d, d, d, d, d, d, d, Y, Y, d, d, d, d, d, d}, 500, S::PenguinX},
    {C::Gift, "GiftItem", K::Gift, 1, {R, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, d, d}, 500, S::GiftX},
    {C::Barrel, "BarrelItem", K::Barrel, 1, {d, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, Y, d}, 0, S::BarrelX},
    {C::EasterEgg, "EasterEggItem", K::EasterEgg, 1, {d, d, d, d, d, d, d, d, d, R, d, d, d, d, d, Y, d}, 500, S::EggX},
    {C::Duck, "DuckItem", K::Duck, 1, {d, N, d, d, N, N, N, Y, Y, d, Y, d, d, d, d, Y, d}, 2500, none},
    {C::GiantDuck, "GiantDuckItem", K::GiantDuck, 4, {R, N, N, d, N, N, N, Y, Y, d, Y, d, d, d, d, Y, d}, 10000, none},
    {C::GiantDuckFake, "GiantDuckFakeItem", K::GiantDuck, 4, {N, N, d, d, N, N, N, Y, Y, d, d, d, d, d, d, R, d}, 10000, none},
    {C::Ufo, "UfoItem", K::Ufo, 1, {d, N, d, d, N, N, N, Y, Y, d, Y, d, d, d, d, Y, d}, 2500, none},
    {C::Diamond, "DiamondItem", K::Diamond, 1, {d, d, d, d, d, d, d, d, d, Y, Y, d, d, d, d, d, Y}, 500, S::DiamondX},
    {C::Mole, "MoleItem", K::Mole, 1, {N, d, d, d, d, d, d, d, d, Y, N, d, d, d, d, N, d}, 500, S::MoleX},
    {C::Oyster, "OysterItem", K::Oyster, 1, {d, d, d, d, d, d, d, d, d, R, d, d, d, d, d, Y, d}, 500, none},
    {C::Potion, "PotionItem", K::Potion, 1, {d, d, Y, d, d, d, d, d, d, R, d, d, d, d, d, Y, d}, 500, S::PotionX},
    {C::Jelly, "JellyItem", K::Jelly, 1, {N, d, d, d, d, d, d, d, d, Y, d, d, d, d, d, d, Y}, 500, S::JellyX},
    {C::BalloonGenerator, "BalloonGeneratorItem", K::BalloonGenerator, 1, {N, d, N, d, d, d, d, d, d, Y, d, d, d, d, d, d, d}, 0, none},
    {C::Fish, "FishItem", K::Fish, 1, {N, d, N, d, d, d, d, d, d, Y, d, d, d, d, d, d, d}, 0, none},
    {C::Soap, "SoapItem", K::Soap, 1, {d, Y, d, d, d, d, d, d, d, Y, d, R, d, d, d, Y, d}, 500, none},
    {C::MagicHat, "MagicHatItem", K::MagicHat, 1, {N, N, N, d, Y, Y, d, d, d, Y, d, Y, d, d, d, Y, d}, 500, none},
    {C::BirdHouse, "BirdHouseItem", K::BirdHouse, 1, {N, d, N, d, d, d, d, d, d, Y, d, Y, d, d, d, Y, d}, 500, S::BirdX},
    {C::CanToss, "CanTossItem", K::CanToss, 4, {N, d, N, d, Y, Y, d, d, d, Y, d, Y, d, d, d, d, d}, 250, S::CanX},
    {C::CanTossFake, "CanTossFakeItem", K::CanToss, 4, {N, Y, F, d, Y, Y, d, d, d, Y, d, Y, d, d, d, N, d}, 250, none},
    {C::Soda, "SodaItem", K::Soda, 4, {N, d, N, d, d, d, d, d, d, R, d, Y, d, d, d, d, d}, 1000, S::SodaX},
    {C::SodaFake, "SodaFakeItem", K::Soda, 4, {N, Y, F, d, Y, Y, d, d, d, F, d, Y, d, d, d, N, d}, 1000, none},
    {C::ColoredSoda, "ColoredSodaItem", K::Soda, 4, {N, d, N, d, d, d, d, d, d, R, d, Y, R, d, d, d, d}, 1000, S::ClrSodaX},
    {C::ColoredSodaFake, "ColoredSodaFakeItem", K::Soda, 4, {N, Y, F, d, Y, Y, d, d, d, F, d, Y, F, d, d, N, d}, 1000, none},
    {C::GiantPinata, "GiantPinataItem", K::GiantPinata, 4, {N, d, N, d, d, d, d, d, d, d, d, d, d, d, d, d, d}, 5000, S::GiantPinataX},
    {C::GiantPinataFake, "GiantPinataFakeItem", K::GiantPinata, 4, {N, Y, F, d, Y, Y, d, d, d, d, d, d, d, d, d, N, R}, 5000, none},
    {C::Billboard, "BillboardItem", K::Billboard, 0, {N, N, N, d, d, d, d, d, d, Y, d, R, d, Y, Y, d, Y}, 500, S::BillboardX},
    {C::Stone, "StoneItem", K::Stone, 0, {N, N, N, d, d, d, d, d, d, Y, d, d, d, Y, Y, d, Y}, 500, none},
    {C::Blaster, "BlasterItem", K::Blaster, 2, {N, d, N, N, N, N, N, Y, Y, d, d, d, d, d, d, Y, d}, 0, none},
    {C::BlasterFake, "BlasterFakeItem", K::Blaster, 2, {F, d, F, F, F, F, F, F, F, d, d, d, d, d, d, Y, d}, 0, none},
    {C::Wall, "WallItem", K::Wall, 0, {N, N, N, d, N, N, N, N, N, N, d, d, d, d, d, d, Y}, 0, none},
}};
// clang-format on

constexpr bool RowsInClassOrder() {
    for (int i = 0; i < ObstacleCatalogue::kClassCount; ++i) {
        if (static_cast<int>(kRows[static_cast<std::size_t>(i)].cls) != i) return false;
    }
    return true;
}
static_assert(RowsInClassOrder(), "obstacle rows must follow ObstacleClass order");

}  // namespace

const ObstacleRow& ObstacleCatalogue::Of(ObstacleClass cls) { return kRows[static_cast<std::size_t>(cls)]; }

const std::array<ObstacleRow, ObstacleCatalogue::kClassCount>& ObstacleCatalogue::Rows() { return kRows; }
