// The boosters as they reach the pixels: the booster bar with its four
// tools and counts, and each booster's effect in the middle of its
// sequence, rendered offscreen from a headless game. A missing picture or
// layout shows a placeholder or nothing, which the pixels give away; the
// pictures are kept in the temporary folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/boosters/BoosterManager.h"
#include "game/play/PlaySession.h"
#include "game/services/GameManager.h"
#include "tests/play/ReplayTable.h"

namespace {

using engine::Color4;
using engine::Vec2;

class BoosterRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        playtest::UseBuiltResources();
        const std::string path = replaytable::WriteLevel(replaytable::ReplayCase{
            .name = std::string("BoosterRender_") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
            .rows = {"R Y B G P", "B G G Y O", "P O R Y B", "G R O B Y", "Y B P O R"},
        });
        GameManager::getInstance().openInMemory();
        std::string error;
        session = PlaySession::Start(LevelSource::File(path), 1, error);
        ASSERT_TRUE(session) << error;
        session->StepUntilQuiet();
    }

    void render(const std::string& name) {
        image = std::make_unique<engine::OffscreenRenderer>(720, 1280);
        ASSERT_TRUE(image->isValid());
        image->renderDirector(engine::Director::getInstance());
        image->savePng((std::filesystem::path(::testing::TempDir()) / ("plimbo_booster_" + name + ".png")).string());
    }

    // Pixel at a design point (y up).
    Color4 at(Vec2 design) const {
        return image->pixelAt(static_cast<int>(design.x), static_cast<int>(1280 - design.y));
    }

    // Pixels of a colour family within a square around a design point.
    int count(Vec2 centre, int half, bool (*matches)(Color4)) const {
        int found = 0;
        for (int dy = -half; dy <= half; dy += 2)
            for (int dx = -half; dx <= half; dx += 2)
                if (matches(at(centre + Vec2{static_cast<float>(dx), static_cast<float>(dy)}))) ++found;
        return found;
    }

    static bool Red(Color4 c) { return c.r > 190 && c.g < 110 && c.b < 110; }
    static bool Steel(Color4 c) {
        return std::abs(c.r - c.b) < 40 && c.b > 60 && c.b < 200 && std::abs(c.r - c.g) < 30 && c.r < 190;
    }

    std::unique_ptr<PlaySession> session;
    std::unique_ptr<engine::OffscreenRenderer> image;
};

// Each button shows its tool: the hammer's red faces, the glove's red
// leather, the anvil's grey iron.
TEST_F(BoosterRenderTest, BarShowsTheFourTools) {
    render("bar");
    const Vec2 hammer = *session->host().BoosterButtonCentre(InventoryItemType::Hammer);
    const Vec2 glove = *session->host().BoosterButtonCentre(InventoryItemType::BoxingGlove);
    const Vec2 anvil = *session->host().BoosterButtonCentre(InventoryItemType::Anvil);
    EXPECT_GT(count(hammer, 40, Red), 20);
    EXPECT_GT(count(glove, 40, Red), 150);
    EXPECT_GT(count(anvil, 40, Steel), 100);
}

// In the middle of its swing the hammer hangs over the tapped cell.
TEST_F(BoosterRenderTest, HammerSwingsOverTheCell) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Hammer));
    ASSERT_TRUE(session->TapCell(2, 2));
    session->Step(60);
    render("hammer");
    const Vec2 cell = *session->host().CellCentre(2, 2);
    EXPECT_GT(count(cell + Vec2{0, 80}, 70, Red), 20);
}

TEST_F(BoosterRenderTest, AnvilFallsDownTheColumn) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::Anvil));
    ASSERT_TRUE(session->TapCell(1, 0));
    session->Step(14);
    render("anvil");
    // By now it is crushing row 2; the same row of another column has no iron.
    const Vec2 anvil = *session->host().CellCentre(1, 2);
    const Vec2 elsewhere = *session->host().CellCentre(3, 2);
    EXPECT_GT(count(anvil, 40, Steel), count(elsewhere, 40, Steel) + 60);
}

TEST_F(BoosterRenderTest, GlovePunchesAlongTheRow) {
    ASSERT_TRUE(session->PressBooster(InventoryItemType::BoxingGlove));
    ASSERT_TRUE(session->TapCell(1, 2));
    session->Step(8);
    render("glove");
    // The fist is past the red cube it punched out, over the yellow one.
    const Vec2 fist = *session->host().CellCentre(3, 2) + Vec2{20, 0};
    EXPECT_GT(count(fist, 40, Red), 100);
}

}  // namespace
