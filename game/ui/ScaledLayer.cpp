/*
 * Measures how unevenly an exact-fit view stretches the design and undoes that on a dialog's root.
 * The ratios are read once per thread and cached, so a later change of frame or design size counts
 * only after another initValues call. addRootChild shifts the root first, then squeezes it through
 * adjustNodeScale.
 */
#include "game/ui/ScaledLayer.h"

#include "engine/core/Director.h"

namespace pro {

namespace {

struct ScreenRatios {
    bool known = false;
    float rate = 1.f;
    engine::Size design{720.f, 1280.f};
};

// Per thread, like the view it is read from.
thread_local ScreenRatios ratios;

const ScreenRatios& current() {
    if (!ratios.known) ScaledLayer::initValues();
    return ratios;
}

}  // namespace

void ScaledLayer::initValues() {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size screen = director.getFrameSize();
    const engine::Size design = director.getDesignResolutionSize();
    ratios.design = design;
    ratios.rate = 1.f;
    if (director.getResolutionPolicy() == engine::ResolutionPolicy::ExactFit && screen.width > 0 && screen.height > 0 &&
        design.width > 0 && design.height > 0) {
        const float scaleX = screen.width / design.width;
        const float scaleY = screen.height / design.height;
        ratios.rate = scaleY / scaleX;
    }
    // Set even when the rate stays 1, so current() doesn't read the view again on each call.
    ratios.known = true;
}

float ScaledLayer::getRate() { return current().rate; }

void ScaledLayer::addRootChild(engine::Node* parent, engine::Node* root) {
    if (!root) return;
    const ScreenRatios& r = current();
    // Half of the height the squeeze frees goes below the root: at rate 1.25 and height 1280, 0.2
    // * 1280 * 0.5 = 128.
    if (r.rate > 1.f) root->setPositionY((1.f - 1.f / r.rate) * r.design.height * 0.5f);
    if (r.rate < 1.f) root->setPositionX((1.f - r.rate) * r.design.width * 0.5f);
    adjustNodeScale(root, 1);
    if (parent) parent->addChild(engine::Ptr<engine::Node>(root));
}

// Multiplies the scale the node already has, so a second call on the same node compounds.
void ScaledLayer::adjustNodeScale(engine::Node* node, int mode) {
    const float rate = current().rate;
    if (!node || rate == 1.f) return;
    const bool tall = rate > 1.f;
    if (mode == 1) {
        if (tall)
            node->setScaleY(node->getScaleY() / rate);
        else
            node->setScaleX(node->getScaleX() * rate);
    } else if (mode == 2) {
        if (tall)
            node->setScaleX(node->getScaleX() * rate);
        else
            node->setScaleY(node->getScaleY() / rate);
    }
}

}  // namespace pro
