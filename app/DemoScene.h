#pragma once
// The engine showcase ("plimbo --demo"): the layout "demo/showcase.csb" with
// its "FlyIn" entrance, then its "Idle" loop; bouncing cubes and glowing
// specials from nested layouts, texts in the player's language with a
// button that switches between English and Chinese, ambient sparkles, and
// a "Play" button with press feel whose click bursts sparkles and plays a
// sound. The back key (Escape) ends the program.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace app {

// Never null: without the layout the scene says what is missing.
engine::Ptr<engine::Scene> createDemoScene();

}  // namespace app
