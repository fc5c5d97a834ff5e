/*
 * Fills a per-level set of template sprites and lends their frames to other sprites. getInstance
 * may hand out an empty catalogue, so init has to run before the templates are used, and again
 * after cleanup.
 */
#include "game/board/ImageLibrary.h"

#include "game/services/LevelSlot.h"

ImageLibrary& ImageLibrary::getInstance() { return LevelSlot<ImageLibrary>::Get("ImageLibrary"); }

ImageLibrary* ImageLibrary::getIfExists() { return LevelSlot<ImageLibrary>::IfExists(); }

void ImageLibrary::cleanup() { LevelSlot<ImageLibrary>::Drop(); }

void ImageLibrary::init() {
    if (IsInitialised()) return;
    // The order fixes each piece's index: elb is 0, cell is 4 and xrt is 14.
    for (const char* piece :
         {"elb", "b", "erb", "l", "cell", "r", "elt", "t", "ert", "xdiag2", "xdiag", "xlb", "xrb", "xlt", "xrt"}) {
        borderSprites.push_back(engine::Sprite::create(std::string("image/play/border/bdr") + piece + ".png"));
    }
    // File numbers start at 1 and indices at 0, so solidcolor1 is colour 0 and solidcolor6 is
    // colour 5.
    for (int colour = 1; colour <= 6; ++colour) {
        solidColorSprites.push_back(
            engine::Sprite::createWithSpriteFrameName("image/play/solidcolor" + std::to_string(colour) + ".png"));
    }
    boxGlowSprite = engine::Sprite::createWithSpriteFrameName("image/play/boxglow.png");
    bubbleSprite = engine::Sprite::createWithSpriteFrameName("image/play/bubble.png");
}

void ImageLibrary::CopySprite(engine::Sprite* target, const engine::Sprite* templateSprite) {
    if (!target || !templateSprite) return;
    target->setSpriteFrame(templateSprite->getSpriteFrame());
}

engine::Sprite* ImageLibrary::GetSolidColorSprite(int colour) const {
    if (colour < 0 || colour >= static_cast<int>(solidColorSprites.size())) return nullptr;
    return solidColorSprites[static_cast<size_t>(colour)].get();
}
