#pragma once
// Reads back what an SDL renderer has drawn (before it is presented) and
// writes it as a PNG: how a window run saves its last frame.
#include <string>

struct SDL_Renderer;

namespace engine {

// Answers false (and logs why) when the pixels cannot be read or written.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
