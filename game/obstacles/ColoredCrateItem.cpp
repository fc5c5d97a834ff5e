#include "game/obstacles/ColoredCrateItem.h"

#include "engine/platform/Log.h"
#include "game/obstacles/ObstaclePictures.h"
#include "game/powerups/ParticleLibrary.h"

ColoredCrateItem::ColoredCrateItem() : CrateItem(ObstacleClass::ColoredCrate, kMaxLayers) {}

void ColoredCrateItem::SetupItem(MatchType colour_, int layerCount) {
    if (!IsCubeColor(colour_)) {
        engine::logOnce("ColoredCrateItem:colour", "ColoredCrateItem: no colour in its editor id; made yellow");
        colour_ = MatchType::Yellow;
    }
    colour = colour_;
    CrateItem::SetupItem(layerCount);
}

void ColoredCrateItem::ShowLayers() {
    ObstaclePictures::Show(*sprite, ObstaclePictures::ColoredCrate(colour, layers - 1));
}

void ColoredCrateItem::PlayLayerEffect() {
    ParticleLibrary::getInstance().explodeColoredCrateLayer(colour, EffectPosition());
}

void ColoredCrateItem::PlayOnExplodeStartedAnimation() {
    ParticleLibrary::getInstance().explodeColoredCrate(colour, EffectPosition());
}
