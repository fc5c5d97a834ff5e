#pragma once
// The root of what the Director shows. A scene is a plain node the size of
// the window; screens are layers added to it.
#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Ptr<Scene> create() { return make<Scene>(); }
    Ptr<Node> clone() const override;
};

}  // namespace engine
