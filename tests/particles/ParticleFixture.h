#pragma once
// Particle tests: the engine fixture (private asset folder, captured log,
// clean Director) with an empty particle-file cache and a running scene,
// frames driven through the Director at the fixed 1/60 s step.
#include <string>

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/EngineFixture.h"

namespace particletest {

inline constexpr float kFrame = 1.f / 60.f;

// Particles that sit still and look the same: what a test changes stands out.
inline engine::ParticleSettings stillBurst(int count, float life) {
    engine::ParticleSettings s;
    s.duration = 0;
    s.burst = count;
    s.life = {life, 0};
    s.startSize = {10, 0};
    return s;
}

inline engine::ParticleSettings steadyStream(float rate, float life) {
    engine::ParticleSettings s;
    s.emissionRate = rate;
    s.life = {life, 0};
    return s;
}

class ParticleFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ParticleFile::clearCache();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
    }

    void TearDown() override {
        scene.reset();
        engine::ParticleFile::clearCache();
        EngineFixture::TearDown();
    }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep(kFrame);
    }

    engine::Ptr<engine::ParticleSystem> onStage(const engine::ParticleSettings& s) const {
        engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::create(s);
        scene->addChild(system);
        return system;
    }

    engine::DrawList drawn() const {
        engine::DrawList list;
        engine::Director::getInstance().collectDrawList(list);
        return list;
    }

    bool logged(const std::string& part) const {
        for (const std::string& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    int loggedCount(const std::string& part) const {
        int n = 0;
        for (const std::string& l : logs) n += l.find(part) != std::string::npos;
        return n;
    }

    engine::Ptr<engine::Scene> scene;
};

}  // namespace particletest
