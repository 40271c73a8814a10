#pragma once
#include <vector>

#include "tools/sound-synth/Synth.h"

namespace synth {

constexpr int kClipRate = 22050;  // every clip: mono, 16-bit, at this rate

// Every clip the game plays, by name.
const std::vector<Recipe>& SoundRecipes();

}  // namespace synth
