#pragma once

#include <span>
#include <vector>

#include "engine/canvas/text/Markup.h"

namespace Engine {

/// Thai is written without spaces between its words, so a line may only break where a dictionary of the language
/// finds a word's end. For each character: true where a run of Thai may be broken before it. Whatever is not Thai
/// is left false, to the rules of the other languages.
std::vector<bool> ThaiWordStarts(std::span<const StyledCharacter> characters);

bool IsThai(char32_t character);

}  // namespace Engine
