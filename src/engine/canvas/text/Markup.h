#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

struct StyledCharacter {
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Every character of `text` in one style.
std::vector<StyledCharacter> ReadLiteral(std::string_view text, float size, bool bold);

/// Applies nested `<color=#RRGGBB[AA]>`, `<size=N>` and `<b>`. What is not such a tag stays in the text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size, bool bold);

void MakeUpperCase(std::vector<StyledCharacter>& characters, bool dottedCapitalI);

}  // namespace Engine
