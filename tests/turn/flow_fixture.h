#pragma once
// Shared by the flow tests: a clean engine and flow manager around each
// test, frames driven either through the "cnxFlowManager_Updater" callback
// (a full engine frame: flows, then actions) or by calling update directly,
// and a log of which mark ran in which frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "game/level/LevelContext.h"
#include "game/turn/conex/cnxFlowManager.h"
#include "tests/engine/TrackedNode.h"

namespace flowtest {

inline constexpr float kFrame = 1.f / 60.f;

enum class Drive { Updater, Direct };

inline const char* driveName(Drive d) { return d == Drive::Updater ? "updater" : "direct"; }

using enginetest::TrackedNode;

class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        context = std::make_unique<LevelContext>();  // the flows live in it
        updaterNode = engine::Node::create();
        conex::cnxFlowManager::scheduleUpdater(*updaterNode);
    }

    void TearDown() override {
        context.reset();
        engine::Director::getInstance().reset();
    }

    // A fresh start inside one test, for tables of cases.
    void restart(Drive d = Drive::Updater) {
        TearDown();
        SetUp();
        drive = d;
        events.clear();
        frameNo = 0;
    }

    // One frame; the frame number is what marks record.
    void frame(float dt = kFrame) {
        ++frameNo;
        if (drive == Drive::Updater) {
            engine::Director::getInstance().mainLoopStep(dt);
        } else {
            conex::cnxFlowManager::update(dt);
        }
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // A step body that records "name@frame".
    std::function<void()> mark(const std::string& name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(frameNo)); };
    }

    // Frame in which `name` first ran, or -1.
    int frameOf(const std::string& name) const {
        const std::string prefix = name + "@";
        for (const std::string& e : events) {
            if (e.rfind(prefix, 0) == 0) return std::stoi(e.substr(prefix.size()));
        }
        return -1;
    }

    // Runs frames until `name` has run (at most `limit` frames).
    int runUntil(const std::string& name, float dt = kFrame, int limit = 2000) {
        while (frameOf(name) < 0 && frameNo < limit) frame(dt);
        return frameOf(name);
    }

    Drive drive = Drive::Updater;
    std::unique_ptr<LevelContext> context;
    engine::Ptr<engine::Node> updaterNode;
    std::vector<std::string> events;
    int frameNo = 0;
};

}  // namespace flowtest
