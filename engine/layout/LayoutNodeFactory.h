#pragma once
// Which node a layout entry's "kind" makes. The layout module knows only
// "Node", "Sprite" and "Layout"; widget, text and particle modules register
// their own kinds at start-up (before the first layout loads), so the
// loader never depends on them. A creator reads only its kind's own fields;
// the loader then applies the properties every node shares (name, tag,
// position, ...) and adds the children (to the node itself, or to the node
// a kind's ChildParent names, e.g. a scroll view's inner container).
//
// Loads hand out deep copies of a cached template, so every registered
// kind must override Node::clone() and copy its own fields.
#include <functional>
#include <string>
#include <unordered_map>

#include <rapidjson/document.h>

#include "engine/core/Node.h"

namespace engine {

class LayoutNodeFactory {
public:
    using Creator = std::function<Ptr<Node>(const rapidjson::Value& node)>;
    using ChildParent = std::function<Node*(Node& created)>;

    // This thread's: every thread runs an engine of its own.
    static LayoutNodeFactory& getInstance();

    // Replaces an earlier creator of the same kind.
    void registerKind(const std::string& kind, Creator creator, ChildParent childParent = nullptr);
    bool hasKind(const std::string& kind) const { return kinds_.count(kind) > 0; }
    // nullptr when the kind is unknown or its creator made nothing.
    Ptr<Node> create(const std::string& kind, const rapidjson::Value& node) const;
    // Where the file's children of a node of this kind go (the node itself by default).
    Node* childParent(const std::string& kind, Node& created) const;

private:
    LayoutNodeFactory();
    struct Kind {
        Creator create;
        ChildParent childParent;
    };
    std::unordered_map<std::string, Kind> kinds_;
};

}  // namespace engine
