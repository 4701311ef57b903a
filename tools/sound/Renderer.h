#pragma once

#include <string>

#include "tools/sound/Recipe.h"

namespace Synth {

/// The bytes of a WAV file. The same recipe always gives the same bytes.
std::string RenderWav(const Recipe& recipe);

}  // namespace Synth
