#pragma once
// The sound of a window run, for as long as the object lives: the mixer is
// opened before the first scene, every effect decoded ahead, the player's
// music and effects switches applied; the mixer closes when it goes, while
// SDL is still up (make it after the window, so it goes first). Without a
// sound card the game plays on silently.
namespace app {

class WindowSound {
public:
    WindowSound();
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;
};

}  // namespace app
