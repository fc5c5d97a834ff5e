#pragma once
// A running scene driven through the headless back end, with the engine
// fixture's clean caches, private asset folder and captured log.
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Scene.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Widget.h"
#include "tests/engine/EngineFixture.h"

namespace uitest {

class UiFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BitmapFont::clearCache();
        engine::TextMetrics::install(nullptr);
        app = std::make_unique<engine::HeadlessApp>();
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        app->step();
    }

    void TearDown() override {
        engine::BitmapFont::clearCache();
        engine::TextMetrics::install(nullptr);
        app.reset();
        scene.reset();
        EngineFixture::TearDown();
    }

    // Puts `w` on stage centred at `centre` with a `size` content rect.
    template <class W>
    W& place(const engine::Ptr<W>& w, engine::Vec2 centre, engine::Size size) {
        w->setAnchorPoint({0.5f, 0.5f});
        w->setPosition(centre);
        w->setContentSize(size);
        scene->addChild(w);
        return *w;
    }

    // Records the touch events and clicks of a widget as words.
    void record(engine::Widget& w, const std::string& name) {
        w.addTouchEventListener([this, name](engine::Widget*, engine::TouchEventType t) {
            static const char* kWords[] = {"began", "moved", "ended", "cancelled"};
            events.push_back(name + "." + kWords[static_cast<int>(t)]);
        });
        w.addClickEventListener([this, name](engine::Widget*) { events.push_back(name + ".click"); });
    }

    // Width and height of a command's quad (axis-aligned quads).
    static engine::Size quadSize(const engine::DrawCommand& c) {
        return {c.corners[1].x - c.corners[0].x, c.corners[3].y - c.corners[0].y};
    }

    std::unique_ptr<engine::HeadlessApp> app;
    engine::Ptr<engine::Scene> scene;
    std::vector<std::string> events;
};

}  // namespace uitest
