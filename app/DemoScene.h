#pragma once
// A small scene that shows the engine works before the game is wired in:
// coloured squares moving, turning and fading, a picture that is missing
// (drawn as a placeholder), a caption, and every few seconds a change to
// the other variant through the 0.5 s fade. A tap leaves a fading mark;
// the back key (Escape) ends the program.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace app {

engine::Ptr<engine::Scene> createDemoScene(int variant = 0);

}  // namespace app
