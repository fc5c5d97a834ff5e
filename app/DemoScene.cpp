#include "app/DemoScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodePath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"
#include "game/services/SoundManager.h"
#include "game/ui/LocalizedNode.h"

namespace app {

using namespace engine;

namespace {

constexpr const char* kLayout = "demo/showcase.csb";
constexpr int kPressActionTag = 7301;
constexpr float kPressedScale = 0.92f;
// The ambient sparkles rise for this long before the first frame, so the
// screen never opens empty.
constexpr float kWarmUpSeconds = 8.f;
constexpr float kFrame = 1.f / 60.f;

// Takes the back key for the whole scene and plays the map's music, as the
// first screen.
class DemoLayer : public Layer {
public:
    DemoLayer() { setKeyboardEnabled(true); }

    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        SoundManager::playBgMusic(SoundManager::MainBg);
    }

    void onKeyPressed(KeyEvent& event) override {
        if (event.key != KeyCode::Back) return;
        Director::getInstance().end();
        event.handled = true;
    }
};

void warmUp(ParticleSystem& system) {
    for (float t = 0; t < kWarmUpSeconds; t += kFrame) system.update(kFrame);
}

void scaleButton(Button& button, float scale, float seconds, Ease ease) {
    button.stopActionByTag(kPressActionTag);
    Ptr<Action> action = EaseAction::create(ease, ScaleTo::create(seconds, scale));
    action->setTag(kPressActionTag);
    button.runAction(action);
}

// Press feel: the button sinks while held and springs back on release.
void addPressFeel(Button& button) {
    button.addTouchEventListener([](Widget* w, TouchEventType phase) {
        Button& b = static_cast<Button&>(*w);
        if (phase == TouchEventType::Began) {
            scaleButton(b, kPressedScale, 0.06f, Ease::QuadOut);
            SoundManager::playEffectSound(SoundManager::ButtonClick);
        } else if (phase == TouchEventType::Ended || phase == TouchEventType::Cancelled) {
            scaleButton(b, 1.f, 0.25f, Ease::BackOut);
        }
    });
}

void wirePlayButton(Button& button, ParticleSystem* burst) {
    addPressFeel(button);
    button.addClickEventListener([burst](Widget*) {
        if (burst) burst->reset();
        SoundManager::playEffectSound(SoundManager::Disco);
    });
}

// The layout drives itself; code only links its pieces together.
void startShowcase(Node& root, Timeline& timeline) {
    auto* burst = findNodeByPath<ParticleSystem>(&root, "burst");
    if (auto* button = findNodeByPath<Button>(&root, "cta/play")) wirePlayButton(*button, burst);
    if (auto* button = findNodeByPath<Button>(&root, "language/switch")) {
        // Every text on the screen follows at once (the root listens).
        addPressFeel(*button);
        button->addClickEventListener([](Widget*) {
            Localization& texts = Localization::getInstance();
            texts.changeLanguage(1 - texts.getLanguageIndex());
        });
    }
    if (auto* ambient = findNodeByPath<ParticleSystem>(&root, "ambient")) warmUp(*ambient);

    timeline.setFrameEventCallback([](const TimelineFrameEvent& event) {
        if (auto* fanfare = dynamic_cast<ParticleSystem*>(event.node); fanfare && event.name == "fanfare")
            fanfare->reset();
    });
    Timeline* t = &timeline;  // the timeline is an action on root: it lives as long as its callbacks
    timeline.setAnimationEndCallback("FlyIn", [t] { t->play("Idle", true); });
    timeline.play("FlyIn", false);
}

Ptr<Node> missingLayoutNotice(Size win) {
    Ptr<Text> notice = Text::create(std::string("Missing layout: ") + kLayout, "", 32.f);
    notice->setPosition({win.width / 2, win.height / 2});
    return notice;
}

}  // namespace

Ptr<Scene> createDemoScene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<DemoLayer> layer = make<DemoLayer>();
    scene->addChild(layer);

    LayoutLoadResult showcase = LayoutLoader::load(kLayout);
    if (!showcase.root) {
        logLine(std::string("demo: cannot show ") + kLayout);
        layer->addChild(missingLayoutNotice(Director::getInstance().getWinSize()));
        return scene;
    }
    Ptr<LocalizedNode> texts = LocalizedNode::create();
    texts->addChild(showcase.root);
    layer->addChild(texts);
    startShowcase(*showcase.root, *showcase.timeline);
    return scene;
}

}  // namespace app
