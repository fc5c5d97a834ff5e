#include "game/obstacles/ObstacleModel.h"

#include "engine/layout/LayoutLoader.h"
#include "game/powerups/ParticleLibrary.h"

ObstacleModel ObstacleModel::Copy(const std::string& file) {
    engine::LayoutLoadResult copy = ParticleLibrary::getInstance().copyModel(file);
    if (!copy.root) copy = engine::LayoutLoader::load(file);
    ObstacleModel model;
    if (copy.root) {
        model.node = copy.root;
        model.timeline = copy.timeline;
    } else {
        model.node = engine::Node::create();
        model.node->setName(file);
        model.timeline = engine::Timeline::create(nullptr);
        model.node->runAction(model.timeline);
    }
    return model;
}

// The false means no looping. A default-made model has no timeline, so playing on it does nothing.
void ObstacleModel::Play(const std::string& animation) const {
    if (timeline) timeline->play(animation, false);
}
