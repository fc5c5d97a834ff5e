#include "engine/core/Director.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/ActionManager.h"
#include "engine/core/DrawContext.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr Size kDefaultDesign{720, 1280};
constexpr float kDefaultInterval = 1.f / 60.f;
// Sums of float deltas land a hair short of round numbers (30 x 1/60).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// A scene change in progress. The old scene shows while the black rises,
// the swap happens at full black, the new scene shows while it falls; a
// change without fade is the same with length 0, done at the end of a frame.
struct SceneChange {
    Ptr<Scene> incoming;
    double length = 0;
    double elapsed = 0;
    uint64_t startFrame = 0;  // no time counts in the frame that asked for it
    bool swapped = false;
};

struct Director::State {
    Ptr<Scene> running;
    std::optional<SceneChange> change;
    Size design = kDefaultDesign;
    ResolutionPolicy policy = ResolutionPolicy::ShowAll;
    Size frame = kDefaultDesign;
    uint64_t frames = 0;
    float delta = 0;
    double time = 0;
    float interval = kDefaultInterval;
    bool paused = false;
    bool ended = false;
    InputDispatcher input;
};

Director& Director::getInstance() {
    // One per thread: each thread runs its own scenes and frames.
    thread_local Director director;
    return director;
}

Director::Director() : state_(std::make_unique<State>()) {}

Director::~Director() = default;

// --- scenes ---

void Director::runWithScene(const Ptr<Scene>& scene) {
    if (!scene) {
        logLine("Director::runWithScene: no scene given");
        return;
    }
    if (state_->running || state_->change) {
        replaceScene(scene, 0.f);
        return;
    }
    state_->running = scene;
    state_->input.setRoot(scene.get());
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(const Ptr<Scene>& scene, float fadeSeconds) {
    if (!scene) {
        logLine("Director::replaceScene: no scene given");
        return;
    }
    if (!state_->running && !state_->change) {
        runWithScene(scene);
        return;
    }
    // A change asked for during another one completes the first at once.
    if (state_->change) {
        if (!state_->change->swapped) swapScenes();
        finishTransition();
    }
    state_->change = SceneChange{scene, std::max(0.0, static_cast<double>(fadeSeconds)), 0.0, state_->frames, false};
    state_->input.cancelAllTouches();
    state_->input.setBlocked(true);
    if (state_->running) state_->running->onExitTransitionDidStart();
}

Scene* Director::getRunningScene() const { return state_->running.get(); }

bool Director::isInTransition() const { return state_->change.has_value(); }

void Director::advanceTransition(float dt) {
    if (!state_->change) return;
    SceneChange& change = *state_->change;
    if (state_->frames > change.startFrame) change.elapsed += dt;
    if (!change.swapped && change.elapsed + kTimeEpsilon >= change.length / 2) swapScenes();
    if (state_->change && state_->change->elapsed + kTimeEpsilon >= state_->change->length) finishTransition();
}

void Director::swapScenes() {
    SceneChange& change = *state_->change;
    change.swapped = true;
    const Ptr<Scene> outgoing = std::move(state_->running);
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    state_->running = change.incoming;
    state_->input.setRoot(state_->running.get());
    state_->running->onEnter();
}

void Director::finishTransition() {
    const Ptr<Scene> scene = state_->change->incoming;
    state_->change.reset();
    state_->input.setBlocked(false);
    scene->onEnterTransitionDidFinish();
}

// --- view ---

Size Director::getDesignResolutionSize() const { return state_->design; }

void Director::setDesignResolutionSize(Size s, ResolutionPolicy policy) {
    if (s.width <= 0 || s.height <= 0) {
        logLine("Director::setDesignResolutionSize: ignored an empty size");
        return;
    }
    state_->design = s;
    state_->policy = policy;
}

ResolutionPolicy Director::getResolutionPolicy() const { return state_->policy; }

Size Director::getFrameSize() const { return state_->frame; }

void Director::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        logLine("Director::setFrameSize: ignored an empty size");
        return;
    }
    state_->frame = pixels;
}

Size Director::getWinSize() const { return state_->design; }

// Both policies show the whole design area.
Size Director::getVisibleSize() const { return state_->design; }

Vec2 Director::getVisibleOrigin() const { return {0, 0}; }

Rect Director::getViewportPixels() const {
    const Size f = state_->frame, d = state_->design;
    if (state_->policy == ResolutionPolicy::ExactFit) return Rect{{0, 0}, f};
    const float scale = std::min(f.width / d.width, f.height / d.height);
    const Size v{d.width * scale, d.height * scale};
    return Rect{{(f.width - v.width) / 2, (f.height - v.height) / 2}, v};
}

Vec2 Director::convertPixelToDesign(Vec2 pixel) const {
    const Rect v = getViewportPixels();
    const Size d = state_->design;
    const float sx = v.size.width / d.width, sy = v.size.height / d.height;
    return {(pixel.x - v.origin.x) / sx, d.height - (pixel.y - v.origin.y) / sy};
}

// --- frame loop ---

void Director::mainLoopStep(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    ++state_->frames;
    if (state_->paused) {
        state_->delta = 0;
        return;
    }
    state_->delta = dt;
    state_->time += dt;
    Scheduler::getInstance().update(dt);
    ActionManager::getInstance().update(dt);
    // After the actions: a component that follows a moving node reads where
    // that node is drawn this frame, not where it was the frame before.
    updateComponents(dt);
    advanceTransition(dt);
}

void Director::updateComponents(float dt) {
    if (!state_->running) return;
    // Collect first: a component may change the tree it is walked from.
    // The buffers are kept between frames so a frame allocates nothing.
    thread_local std::vector<Ptr<Component>> due;
    thread_local std::vector<const Node*> stack;
    due.clear();
    stack.clear();
    stack.push_back(state_->running.get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        for (const Ptr<Component>& c : n->getComponents()) due.push_back(c);
        for (const Ptr<Node>& child : n->getChildren()) stack.push_back(child.get());
    }
    for (const Ptr<Component>& c : due)
        if (c->isEnabled() && c->getOwner()) c->update(dt);
    due.clear();  // hold no component past its frame
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0 && std::isfinite(seconds)) state_->interval = seconds;
}

float Director::getAnimationInterval() const { return state_->interval; }

uint64_t Director::getTotalFrames() const { return state_->frames; }

float Director::getDeltaTime() const { return state_->delta; }

double Director::getTime() const { return state_->time; }

void Director::pause() { state_->paused = true; }

void Director::resume() { state_->paused = false; }

bool Director::isPaused() const { return state_->paused; }

void Director::end() { state_->ended = true; }

bool Director::isEnded() const { return state_->ended; }

// --- drawing and input ---

void Director::collectDrawList(DrawList& out) const {
    out.clear();
    out.clearColor = Color4{0, 0, 0, 255};
    if (state_->running) collectDrawCommands(*state_->running, Affine{}, out);
    if (!state_->change || state_->change->length <= 0) return;
    const SceneChange& change = *state_->change;
    const double half = change.length / 2;
    const double level = change.swapped ? (change.length - change.elapsed) / half : change.elapsed / half;
    DrawCommand black;
    black.kind = DrawCommand::Kind::SolidQuad;
    const Vec2 o = getVisibleOrigin();
    const Size s = getVisibleSize();
    black.corners[0] = o;
    black.corners[1] = {o.x + s.width, o.y};
    black.corners[2] = {o.x + s.width, o.y + s.height};
    black.corners[3] = {o.x, o.y + s.height};
    black.color = Color4{0, 0, 0, static_cast<uint8_t>(std::lround(std::clamp(level, 0.0, 1.0) * 255))};
    out.commands.push_back(black);
}

InputDispatcher& Director::getInputDispatcher() { return state_->input; }

void Director::reset() {
    const Ptr<Scene> old = std::move(state_->running);
    state_->change.reset();
    state_->input.setRoot(nullptr);
    state_->input.setBlocked(false);
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    // Callbacks and actions of nodes that were never on stage go too.
    Scheduler::getInstance().reset();
    ActionManager::getInstance().reset();
    state_->design = kDefaultDesign;
    state_->policy = ResolutionPolicy::ShowAll;
    state_->frame = kDefaultDesign;
    state_->frames = 0;
    state_->delta = 0;
    state_->time = 0;
    state_->interval = kDefaultInterval;
    state_->paused = false;
    state_->ended = false;
}

}  // namespace engine
