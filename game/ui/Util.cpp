/*
 * Loads layouts and attaches behaviour to the nodes found in them. Look-ups pass each node they
 * find to wire, which sets listeners only on widgets and ignores other nodes. The press effect
 * wraps a widget's touch listener, so a listener meant to run with it must be set first.
 */
#include "game/ui/Util.h"

#include "engine/layout/LayoutLoader.h"
#include "game/services/SoundManager.h"

using engine::Node;
using engine::Ptr;

namespace {
constexpr float kPressedScale = 0.92f;
}

Ptr<engine::Timeline> Util::loadCCSScene(const std::string& file, Ptr<Node>* outRoot,
                                         Ptr<engine::Timeline>* outTimeline, Node* parent, int z) {
    engine::LayoutLoadResult layout = engine::LayoutLoader::load(file);
    if (parent && layout.root) parent->addChild(layout.root, z);
    // Written even when the load gave no root, so the caller's old pointer never survives a failed
    // load.
    if (outRoot) *outRoot = layout.root;
    if (outTimeline) *outTimeline = layout.timeline;
    return layout.timeline;
}

Ptr<Node> Util::loadCCSScene(const std::string& file, Node* parent, int z) {
    Ptr<Node> root;
    loadCCSScene(file, &root, nullptr, parent, z);
    return root;
}

void Util::wire(Node* node, ClickCallback onClick, TouchCallback onTouch, float zoomScale) {
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return;
    if (onClick) widget->addClickEventListener(std::move(onClick));
    if (onTouch) widget->addTouchEventListener(std::move(onTouch));
    if (dynamic_cast<engine::Button*>(widget) || dynamic_cast<engine::CheckBox*>(widget))
        widget->setZoomScale(zoomScale);
}

engine::CheckBox* Util::getChildCheckBox(Node* root, std::string_view path, engine::CheckBox::SelectionCallback onEvent,
                                         TouchCallback onTouch, float zoomScale) {
    // The empty click callback leaves the box without a click listener; onEvent is attached below
    // as a selection listener instead.
    engine::CheckBox* box = getChildNode<engine::CheckBox>(root, path, {}, std::move(onTouch), zoomScale);
    if (box && onEvent) box->addSelectionListener(std::move(onEvent));
    return box;
}

void Util::applyDefaultButtonPressFx(engine::Widget* widget) {
    if (!widget) return;
    // Fetched before the new listener is set, then kept inside it and called last, after the scale
    // and sound. Both scales are absolute, so a widget ends at 1 whatever its scale was before the
    // press.
    TouchCallback earlier = widget->getTouchEventListener();
    widget->addTouchEventListener([earlier = std::move(earlier)](engine::Widget* w, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began: w->setScale(kPressedScale); break;
            case engine::TouchEventType::Ended:
            case engine::TouchEventType::Cancelled:
                w->setScale(1.f);
                SoundManager::playEffectSound(SoundManager::ButtonClick);
                break;
            case engine::TouchEventType::Moved: break;
        }
        if (earlier) earlier(w, type);
    });
}

std::vector<std::string> Util::my_split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    size_t start = 0;
    // start may equal the size after a trailing separator; the search then finds nothing and the
    // loop ends without adding a part. For "a,,b" split at ",", the parts are "a" from 0 to 1,
    // nothing at 2, and "b" from 3. Empty text gives an empty vector.
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) parts.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}
