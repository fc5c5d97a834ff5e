/*
 * Turns a disco ball's colour into a picture name and puts named pictures on sprites.
 */
#include "game/powerups/PowerUpPictures.h"

#include "engine/core/SpriteFrameCache.h"

std::string PowerUpPictures::DiscoBall(MatchType colour) {
    // Checked first, so MatchTypeIndex() is asked only about cube colours; index 2 gives
    // discoballcolor3.png.
    if (!IsCubeColor(colour)) return kPlainDiscoBall;
    return "image/play/discoballcolor" + std::to_string(MatchTypeIndex(colour) + 1) + ".png";
}

void PowerUpPictures::Show(engine::Sprite& sprite, const std::string& picture) {
    if (engine::Ptr<engine::SpriteFrame> frame = engine::SpriteFrameCache::getInstance().resolve(picture)) {
        sprite.setSpriteFrame(frame);
    } else {
        sprite.setSpriteFrame(picture);  // the named placeholder, logged once
    }
}
