#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/core/Director.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Window events reach the game as design-space touches and engine keys,
// through the same dispatcher headless runs use.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::getInstance();
        d.reset();
        // A 360 x 720 window: the 720 x 1280 design at half size, 40-pixel bars.
        d.setDesignResolutionSize({720, 1280}, ResolutionPolicy::ShowAll);
        d.setFrameSize({360, 720});
        input.setSizes({360, 720}, {360, 720});
        scene = Scene::create();
        d.runWithScene(scene);
        touches = TouchListener::create();
        touches->onTouchBegan = [this](const Touch& t) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](const Touch& t) { record("moved", t); };
        touches->onTouchEnded = [this](const Touch& t) { record("ended", t); };
        d.getInputDispatcher().addListener(touches, scene.get());
        keys = KeyListener::create();
        keys->onKeyPressed = [this](KeyEvent& e) { pressed.push_back(e.key); };
        d.getInputDispatcher().addListener(keys, scene.get());
    }
    void TearDown() override { Director::getInstance().reset(); }

    void record(const char* phase, const Touch& t) {
        seen.push_back(std::string(phase) + " " + std::to_string(t.id) + " " +
                       std::to_string(std::lround(t.location.x)) + "," + std::to_string(std::lround(t.location.y)));
    }

    static SDL_Event mouse(uint32_t type, int x, int y, uint32_t which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }

    static SDL_Event finger(uint32_t type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    }

    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    SdlInput input;
    Ptr<Scene> scene;
    Ptr<TouchListener> touches;
    Ptr<KeyListener> keys;
    std::vector<std::string> seen;
    std::vector<KeyCode> pressed;
};

// A click maps through the letterbox to design coordinates (y up); a drag
// without a press, or SDL's mouse copy of a finger, is not a touch.
TEST_F(SdlInputTest, MouseIsFingerZeroInDesignSpace) {
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 180, 360));
    input.handle(mouse(SDL_MOUSEMOTION, 0, 40));
    input.handle(mouse(SDL_MOUSEBUTTONUP, 360, 680));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0 360,640", "moved 0 0,1280", "ended 0 720,0"}));
}

// Fingers keep their own ids through a gesture, distinct from the mouse.
TEST_F(SdlInputTest, FingersGetStableIds) {
    input.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 99, 0.f, 1.f / 18));
    input.handle(finger(SDL_FINGERMOTION, 77, 1.f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 99, 0.f, 1.f / 18));
    input.handle(finger(SDL_FINGERUP, 77, 1.f, 0.5f));
    input.handle(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));  // never pressed
    EXPECT_EQ(seen, (std::vector<std::string>{"began 1 360,640", "began 2 0,1280", "moved 1 720,640", "ended 2 0,1280",
                                              "ended 1 720,640"}));
}

// Escape is the back key, digits are digits, a held key counts once.
TEST_F(SdlInputTest, KeysMapToEngineKeys) {
    input.handle(key(SDLK_ESCAPE));
    input.handle(key(SDLK_0));
    input.handle(key(SDLK_1));
    input.handle(key(SDLK_1, true));
    input.handle(key(SDLK_KP_9));
    input.handle(key(SDLK_F5));
    EXPECT_EQ(pressed,
              (std::vector<KeyCode>{KeyCode::Back, KeyCode::Digit0, KeyCode::Digit1, KeyCode::Digit9, KeyCode::Other}));
}

}  // namespace
