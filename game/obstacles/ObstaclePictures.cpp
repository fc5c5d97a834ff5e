/*
 * Forwards to the power-up pictures, so both find pictures the same way.
 */
#include "game/obstacles/ObstaclePictures.h"

#include "game/powerups/PowerUpPictures.h"

void ObstaclePictures::Show(engine::Sprite& sprite, const std::string& picture) {
    PowerUpPictures::Show(sprite, picture);
}
