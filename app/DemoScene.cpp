#include "app/DemoScene.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/DrawContext.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/platform/Log.h"

namespace app {

using namespace engine;

namespace {

constexpr float kShowSeconds = 2.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr Color3 kBackgrounds[2] = {{28, 32, 64}, {64, 36, 28}};
constexpr Color3 kSquareColours[] = {{235, 70, 60}, {250, 200, 40}, {70, 170, 250}, {90, 210, 110}, {190, 100, 240}};

// One line of text in the default font, centred on the node's position.
class Caption : public Node {
public:
    Caption(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {
        setContentSize({600, fontSize * 1.5f});
        setAnchorPoint({0.5f, 0.5f});
    }
    void draw(DrawContext& ctx) const override {
        DrawCommand cmd = ctx.quad(DrawCommand::Kind::Text, Rect{{0, 0}, getContentSize()});
        cmd.text = text_;
        cmd.fontSize = fontSize_;
        ctx.list.commands.push_back(std::move(cmd));
    }

private:
    std::string text_;
    float fontSize_;
};

class DemoLayer : public Layer {
public:
    DemoLayer() {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    bool onTouchBegan(const Touch&) override { return true; }

    void onTouchEnded(const Touch& touch) override {
        Ptr<LayerColor> mark = LayerColor::create({255, 255, 255, 200}, 40, 40);
        mark->setAnchorPoint({0.5f, 0.5f});
        mark->setPosition(convertToNodeSpace(touch.location));
        addChild(mark, 10);
        mark->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.4f, 2.f), FadeOut::create(0.4f)),
                                         RemoveSelf::create()));
    }

    void onKeyPressed(KeyEvent& event) override {
        if (event.key == KeyCode::Back) {
            Director::getInstance().end();
            event.handled = true;
        } else if (event.key >= KeyCode::Digit0 && event.key <= KeyCode::Digit9) {
            logLine("demo: digit key " + std::to_string(static_cast<int>(event.key) - static_cast<int>(KeyCode::Digit0)));
            event.handled = true;
        }
    }
};

void addSquares(Node& parent, int variant) {
    const int count = static_cast<int>(std::size(kSquareColours));
    for (int i = 0; i < count; ++i) {
        const Color3 c = kSquareColours[(i + variant) % count];
        Ptr<LayerColor> square = LayerColor::create({c.r, c.g, c.b, 255}, 90, 90);
        square->setAnchorPoint({0.5f, 0.5f});
        square->setPosition({140.f + 110.f * static_cast<float>(i), 300.f + 150.f * static_cast<float>(i)});
        parent.addChild(square, i);
        const float sway = variant == 0 ? 120.f : -120.f;
        Ptr<MoveBy> move = MoveBy::create(1.2f + 0.2f * static_cast<float>(i), {sway, 40});
        square->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
        square->runAction(RepeatForever::create(RotateBy::create(3.f, i % 2 ? 360.f : -360.f)));
        if (i % 2 == 0)
            square->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.8f, 60), FadeTo::create(0.8f, 255))));
    }
}

}  // namespace

Ptr<Scene> createDemoScene(int variant) {
    variant %= 2;
    const Size win = Director::getInstance().getWinSize();
    Ptr<Scene> scene = Scene::create();
    const Color3 bg = kBackgrounds[variant];
    scene->addChild(LayerColor::create({bg.r, bg.g, bg.b, 255}, win.width, win.height), -1);

    Ptr<DemoLayer> layer = make<DemoLayer>();
    scene->addChild(layer);
    addSquares(*layer, variant);

    // No such picture ships: it shows how a missing one looks.
    Ptr<Sprite> missing = Sprite::create("image/demo/missing.png");
    missing->setPosition({win.width / 2, win.height - 260});
    missing->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.6f, 1.2f), ScaleTo::create(0.6f, 1.f))));
    layer->addChild(missing, 20);

    Ptr<Caption> title = make<Caption>(variant == 0 ? "Plimbo engine demo" : "Plimbo demo: second scene", 40.f);
    title->setPosition({win.width / 2, win.height - 110});
    layer->addChild(title, 30);
    Ptr<Caption> hint = make<Caption>("tap to mark, Escape to quit", 28.f);
    hint->setPosition({win.width / 2, 90});
    layer->addChild(hint, 30);

    const int next = variant + 1;
    scene->scheduleOnce([next](float) { Director::getInstance().replaceScene(createDemoScene(next), kFadeSeconds); },
                        kShowSeconds, "demo.next");
    return scene;
}

}  // namespace app
