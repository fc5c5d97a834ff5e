#pragma once
// What every screen and dialog does with its layout: load it, find its
// nodes by path as the kind it needs, wire buttons and give them the
// press feel. A look-up that misses (a renamed node, a node of another
// kind) answers null and wires nothing, so a screen whose layout changed
// shows without that control instead of crashing; a missing name is
// written to the debug log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/NodePath.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

class Util {
public:
    using ClickCallback = engine::Widget::ClickCallback;
    using TouchCallback = engine::Widget::TouchCallback;

    // The layout's root and timeline; the root goes under the parent at z
    // when both exist. Returns the timeline (null when the file is missing).
    static engine::Ptr<engine::Timeline> loadCCSScene(const std::string& file, engine::Ptr<engine::Node>* outRoot,
                                                      engine::Ptr<engine::Timeline>* outTimeline, engine::Node* parent,
                                                      int z);
    // Only the root, added under the parent at z when both exist.
    static engine::Ptr<engine::Node> loadCCSScene(const std::string& file, engine::Node* parent, int z);

    // The node at "a/b/c" below the root as a T (Node, Sprite, Widget,
    // Button, CheckBox, Text, ImageView, LoadingBar, ParticleSystem), or
    // null. A widget found gets the given listeners; a button or check box
    // gets the zoom-on-press scale (0 turns the engine's zoom off).
    template <class T = engine::Node>
    static T* getChildNode(engine::Node* root, std::string_view path, ClickCallback onClick = {},
                           TouchCallback onTouch = {}, float zoomScale = 0.f) {
        T* found = engine::findNodeByPath<T>(root, path);
        if (found) wire(found, std::move(onClick), std::move(onTouch), zoomScale);
        return found;
    }

    static engine::CheckBox* getChildCheckBox(engine::Node* root, std::string_view path,
                                              engine::CheckBox::SelectionCallback onEvent, TouchCallback onTouch = {},
                                              float zoomScale = 0.f);

    // Shrinks to 0.92 while held; back to 1 with the click sound on release
    // or cancel. A touch listener the widget already has still runs.
    static void applyDefaultButtonPressFx(engine::Widget* widget);

    // The non-empty parts of text between any of the separator characters.
    static std::vector<std::string> my_split(std::string_view text, std::string_view separators);

private:
    static void wire(engine::Node* node, ClickCallback onClick, TouchCallback onTouch, float zoomScale);
};
