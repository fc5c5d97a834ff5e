// The double bomb's screen shake and the double disco ball's rings.
#include <algorithm>

#include "tests/powerups/combo_fixture.h"

namespace powerups {
namespace {

// The shake moves the screen around where it stood at the firing and puts
// it back exactly; it draws its 30 numbers at the burst, so a run without
// a screen to move draws the same sequence as the game.
TEST_F(ComboFixture, DoubleBombShakeEndsWhereTheScreenWas) {
    powerBoard({"G  .  G"});
    layoutRoot->setPosition({7.f, 3.f});
    int draws = 0;
    Mathf::Random::SetScriptedSource([&draws] { return static_cast<uint32_t>(++draws * 7919); });
    placeCombo(ItemType::DoubleBomb, 1, 0);
    hit(1, 0);
    stepSeconds(DoubleBombItem::kBurstWait - 0.05f);
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(cell(0, 0)->get_HasItem());
    stepSeconds(0.15f);
    EXPECT_EQ(draws, 2 * DoubleBombItem::kShakeMoves);
    EXPECT_FALSE(cell(0, 0)->get_HasItem());
    EXPECT_NE(layoutRoot->getPosition(), (engine::Vec2{7.f, 3.f})) << "shaking";
    ASSERT_GE(settle(), 0);
    EXPECT_EQ(layoutRoot->getPosition(), (engine::Vec2{7.f, 3.f}));
    EXPECT_EQ(score(), DoubleBombItem::kFixedScore + 2 * 10);
    expectAtRest();
}

// Every offset within 8 belongs to exactly one of the ten rings, in the
// numbers the rings are drawn with.
TEST(DoubleDiscoRings, EveryOffsetInExactlyOneRing) {
    std::vector<int> perRing(DoubleDiscoBallItem::kRingCount + 1, 0);
    for (int dx = -8; dx <= 8; ++dx) {
        for (int dy = -8; dy <= 8; ++dy) ++perRing[static_cast<size_t>(DoubleDiscoBallItem::RingOf(dx, dy))];
    }
    EXPECT_EQ(perRing, (std::vector<int>{1, 8, 12, 16, 24, 36, 40, 40, 44, 36, 32}));
    EXPECT_EQ(DoubleDiscoBallItem::RingOf(9, 0), 0);
}

// On a 9 by 9 board the middle reaches rings 1 to 6 and a corner all ten;
// both cover every other cell once, and each ring lists its cells in walk
// order, so replays clear them alike.
TEST_F(ComboFixture, DoubleDiscoRingsCoverTheBoardInWalkOrder) {
    powerBoard(filled(9, 9, "G"));
    for (auto [x, y, rings] : {std::tuple{4, 4, 6}, std::tuple{0, 0, 10}}) {
        const DoubleDiscoBallItem::Rings found = DoubleDiscoBallItem::GetCircles(grid.get(), cell(x, y));
        EXPECT_EQ(static_cast<int>(found.size()), rings);
        size_t cells = 0;
        for (const auto& [ring, list] : found) {
            cells += list.size();
            EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                                       [](Cell* a, Cell* b) { return a->X != b->X ? a->X < b->X : a->Y < b->Y; }))
                << "ring " << ring;
            EXPECT_EQ(std::count(list.begin(), list.end(), cell(x, y)), 0);
        }
        EXPECT_EQ(cells, 80u);
    }
}

}  // namespace
}  // namespace powerups
