/*
 * Gives a new scene the Director's window size; a clone takes over its original's size.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() { setContentSize(Director::getInstance().getWinSize()); }

Ptr<Node> Scene::clone() const {
    Ptr<Scene> copy = make<Scene>();
    copyPropertiesTo(*copy);
    return copy;
}

}  // namespace engine
