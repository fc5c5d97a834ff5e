#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout/LayoutNode.h"
#include "engine/layout/NodePath.h"
#include "engine/platform/FileUtils.h"
#include "tests/layout/LayoutFixture.h"

using namespace engine;

namespace {

class ShippedLayoutsTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        FileUtils::getInstance().setSearchPaths({std::string(PLIMBO_SOURCE_DIR) + "/assets/res/"});
    }

    // Pictures belong to other asset sets; only layout and timeline faults count here.
    std::vector<std::string> layoutFaults() const {
        std::vector<std::string> out;
        for (const std::string& l : logs)
            if (l.rfind("layout", 0) == 0 || l.rfind("timeline", 0) == 0 || l.rfind("missing layout", 0) == 0)
                out.push_back(l);
        return out;
    }
};

// Every shipped layout must parse without a single skipped entry: a typo in
// an asset would otherwise only show as a node that never moves.
TEST_F(ShippedLayoutsTest, EveryShippedLayoutLoadsCleanly) {
    const std::filesystem::path res = std::filesystem::path(PLIMBO_SOURCE_DIR) / "assets/res";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(res)) {
        if (entry.path().extension() != ".csb") continue;
        const std::string name = std::filesystem::relative(entry.path(), res).generic_string();
        ++files;
        EXPECT_TRUE(LayoutLoader::load(name).root) << name;
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(layoutFaults(), std::vector<std::string>{});
}

// The documented example behaves as documented: "FlyOut" ends with
// "evt_finished", and the nested shine spins on its own.
TEST_F(ShippedLayoutsTest, ExampleDialogPlaysAsDocumented) {
    LayoutLoadResult dlg = LayoutLoader::load("layout-examples/dialog.csb");
    ASSERT_TRUE(dlg.root);
    std::vector<std::string> heard;
    dlg.timeline->setFrameEventCallback([&](const TimelineFrameEvent& e) { heard.push_back(e.name); });
    dlg.timeline->play("FlyIn", false);
    step(20);
    EXPECT_EQ(findNodeByPath(dlg.root.get(), "root")->getPosition(), (Vec2{360, 640}));
    EXPECT_TRUE(findNodeByPath(dlg.root.get(), "root/btn_close")->isVisible());
    dlg.timeline->play("FlyOut", false);
    step(20);
    EXPECT_EQ(heard, std::vector<std::string>{"evt_finished"});
    auto* shine = findNodeByPath<LayoutNode>(dlg.root.get(), "root/FileNode_1");
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->getTimeline()->isPlaying());
    EXPECT_NE(findNodeByPath(dlg.root.get(), "root/FileNode_1/star")->getRotation(), 0.f);
}

}  // namespace
