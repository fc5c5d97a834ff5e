#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalInput.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// A screen that counts what reaches it: taps and back keys.
struct Screen : Layer {
    int touches = 0;
    int keys = 0;
    Screen() {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }
    bool onTouchBegan(const Touch&) override {
        ++touches;
        return true;
    }
    void onKeyPressed(KeyEvent& e) override {
        ++keys;
        e.handled = true;
    }
};

using ModalInputTest = uitest::UiFixture;

// Nothing behind an open dialog reacts: taps beside its buttons and keys
// (back, digits) stop at the dialog; its own buttons still work, and the
// dialog hears the keys and the taps outside.
TEST_F(ModalInputTest, NothingPassesADialog) {
    Ptr<Screen> screen = make<Screen>();
    scene->addChild(screen);
    Ptr<Node> dialog = Node::create();
    scene->addChild(dialog, 50);
    std::vector<KeyCode> dialogKeys;
    int outsideTaps = 0;
    ModalInput::attach(
        *dialog, [&](KeyCode k) { dialogKeys.push_back(k); }, [&](const Touch&) { ++outsideTaps; });
    Ptr<Button> close = Button::create();
    close->setContentSize({100, 100});
    close->setPosition(360, 640);
    dialog->addChild(close);
    int closes = 0;
    close->addClickEventListener([&](Widget*) { ++closes; });

    app->tap({360, 640});
    app->tap({50, 50});
    EXPECT_TRUE(app->pressKey(KeyCode::Back));
    EXPECT_TRUE(app->pressKey(KeyCode::Digit0));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(outsideTaps, 1);
    EXPECT_EQ(dialogKeys, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Digit0}));
    EXPECT_EQ(screen->touches, 0);
    EXPECT_EQ(screen->keys, 0);

    dialog->removeFromParent();  // closed: the screen gets input again
    app->tap({50, 50});
    app->pressKey(KeyCode::Back);
    EXPECT_EQ(screen->touches, 1);
    EXPECT_EQ(screen->keys, 1);
}

}  // namespace
