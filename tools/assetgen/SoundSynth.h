#pragma once
// Turns recipes into samples: effects as layered voices with an optional
// room, music as a loop of pad, arpeggio, bass, melody and (for a lively
// loop) drums. Deterministic: the same recipe gives the same samples.
#include <vector>

#include "tools/assetgen/SoundRecipe.h"

namespace soundgen {

inline constexpr int kRate = 44100;

using Samples = std::vector<double>;

// Starts and ends at silence, peaks at the recipe's level.
Samples renderEffect(const Recipe& recipe);
// Exactly the loop: played end to start it runs on without a seam.
Samples renderMusic(const Recipe& recipe);

}  // namespace soundgen
