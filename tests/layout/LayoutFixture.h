#pragma once
// Layout tests: the engine fixture (private asset folder, captured log,
// clean Director) plus an empty layout cache, and frames driven through the
// Director at the fixed 1/60 s step.
#include <string>

#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/engine/EngineFixture.h"

namespace layouttest {

inline constexpr float kFrame = 1.f / 60.f;

class LayoutFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::LayoutLoader::clearCache();
    }

    void TearDown() override {
        engine::LayoutLoader::clearCache();
        EngineFixture::TearDown();
    }

    static void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep(dt);
    }

    bool logged(const std::string& part) const {
        for (const std::string& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace layouttest
