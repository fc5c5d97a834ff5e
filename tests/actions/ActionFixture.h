#pragma once
// Shared by the action and scheduler tests: empty managers before and after
// each test, a captured log, and nodes that report their own destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"
#include "tests/engine/TrackedNode.h"

namespace actiontest {

inline constexpr float kFrame = 1.f / 60.f;

using enginetest::TrackedNode;

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ActionManager::getInstance().reset();
        engine::Scheduler::getInstance().reset();
        engine::setLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }

    void TearDown() override {
        engine::ActionManager::getInstance().reset();
        engine::Scheduler::getInstance().reset();
        engine::setLogSink(nullptr);
    }

    static void stepActions(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::ActionManager::getInstance().update(dt);
    }

    static void stepScheduler(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Scheduler::getInstance().update(dt);
    }

    std::vector<std::string> logs;
};

}  // namespace actiontest
