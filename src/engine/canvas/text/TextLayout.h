#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/canvas/text/Markup.h"

namespace Engine {

class FontSet;

/// Characters broken into lines. Positions are of the pen, from the block's top left corner, y up (so negative).
struct TextLayout {
    struct Options {
        float wrapWidth = std::numeric_limits<float>::infinity();
        /// Multiplies every character's size.
        float scale = 1;
        float lineSpacing = 1;
    };

    struct Glyph {
        StyledCharacter style;
        Vec2 pen{};
        std::size_t line = 0;
    };

    static TextLayout Make(FontSet& fonts, std::span<const StyledCharacter> characters, const Options& options);

    /// One for each character, line breaks and spaces included.
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{};
    /// A word was wider than a whole line and had to be cut.
    bool brokeWord = false;
};

}  // namespace Engine
