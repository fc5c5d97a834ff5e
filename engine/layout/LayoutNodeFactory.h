#pragma once
// Which node a layout entry's "kind" makes. The layout module knows only
// "Node", "Sprite" and "Layout"; widget, text and particle modules register
// their own kinds at start-up (before the first layout loads), so the
// loader never depends on them. A creator reads only its kind's own fields;
// the loader then applies the properties every node shares (name, tag,
// position, ...) and adds the children.
#include <functional>
#include <string>
#include <unordered_map>

#include <rapidjson/document.h>

#include "engine/core/Node.h"

namespace engine {

class LayoutNodeFactory {
public:
    using Creator = std::function<Ptr<Node>(const rapidjson::Value& node)>;

    static LayoutNodeFactory& getInstance();

    // Replaces an earlier creator of the same kind.
    void registerKind(const std::string& kind, Creator creator);
    bool hasKind(const std::string& kind) const { return creators_.count(kind) > 0; }
    // nullptr when the kind is unknown or its creator made nothing.
    Ptr<Node> create(const std::string& kind, const rapidjson::Value& node) const;

private:
    LayoutNodeFactory();
    std::unordered_map<std::string, Creator> creators_;
};

}  // namespace engine
