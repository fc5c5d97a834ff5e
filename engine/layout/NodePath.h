#pragma once
// Finding nodes of a loaded layout by "/"-separated child names
// ("root/btn_play"). Each name selects the child of that name; empty parts
// are skipped, so an empty path answers the start node itself.
#include <string_view>

#include "engine/core/Node.h"

namespace engine {

// Quiet lookup: nullptr when a name is missing (timelines, optional nodes).
Node* findChildByPath(Node* root, std::string_view path);

// The lookup screens use: a missing name writes
// "!!! ERROR:getChildNode: <missing name>" to the debug log.
Node* findNodeByPathLogged(Node* root, std::string_view path);

// Typed lookup: nullptr when missing (logged) or of another kind (quiet).
template <class T = Node>
T* findNodeByPath(Node* root, std::string_view path) {
    return dynamic_cast<T*>(findNodeByPathLogged(root, path));
}

}  // namespace engine
