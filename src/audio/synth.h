#pragma once
#include <vector>

#include "audio/recipe.h"

namespace audio {

// Samples at kSampleRate, left and right interleaved.
using Samples = std::vector<float>;

// The effect as it sounds from its first sample to its last.
Samples RenderEffect(const EffectRecipe& recipe);
// Exactly one turn of the loop: played over and over, it has no seam.
Samples RenderMusic(const MusicRecipe& recipe);
// Frames of one step of the loop; the loop is steps times as long.
long MusicStepFrames(const MusicRecipe& recipe);

}  // namespace audio
