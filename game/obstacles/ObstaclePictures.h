#pragma once
// How obstacles show a picture. Each kind names its pictures in its own
// file (its ItemKind lists every state's); a sprite takes over the
// picture's frame (sprite-frame cache first, then the file), and a missing
// picture shows the engine's named placeholder.
#include <string>

#include "engine/core/Sprite.h"

class ObstaclePictures {
public:
    // The catalogue's empty picture (a box that became a snow globe).
    static constexpr const char* kEmpty = "image/common/empty.png";

    static void Show(engine::Sprite& sprite, const std::string& picture);
};
