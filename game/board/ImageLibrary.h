#pragma once
// The catalogue of template sprites that board items copy their pictures
// from. Items never load pictures themselves: they take over a template's
// frame (CopySprite). Templates are never put into the scene. One per
// level context.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

template <class T>
class LevelSlot;

class ImageLibrary {
public:
    // The level's catalogue, created empty on first use.
    static ImageLibrary& getInstance();
    // The catalogue if there is one; never creates.
    static ImageLibrary* getIfExists();
    // Destroys the catalogue; the next user gets a new, empty one.
    static void cleanup();

    // Creates the templates once; a second call while filled does nothing.
    void init();
    bool IsInitialised() const { return !solidColorSprites.empty(); }

    // The target shows the template's picture; position, scale, anchor,
    // tint, visibility and drawing order stay.
    static void CopySprite(engine::Sprite* target, const engine::Sprite* templateSprite);

    // Cube picture of a colour index 0..5; none outside.
    engine::Sprite* GetSolidColorSprite(int colour) const;

    // The 15 board border pieces; the board border gives each index its meaning.
    std::vector<engine::Ptr<engine::Sprite>> borderSprites;
    std::vector<engine::Ptr<engine::Sprite>> solidColorSprites;  // by colour
    engine::Ptr<engine::Sprite> boxGlowSprite;
    engine::Ptr<engine::Sprite> bubbleSprite;

private:
    friend class LevelSlot<ImageLibrary>;
    ImageLibrary() = default;
};
