#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

#include "engine/canvas/text/FontSet.h"
#include "engine/canvas/text/WordBreaks.h"

namespace Engine {
namespace {

// Fractions of the font size, chosen so that capitals sit in the middle of their line.
constexpr float lineHeight = 1.2f;
constexpr float ascent = 0.93f;
constexpr float toneMarkLift = 0.24f;
// Thai letters stand about as high as Latin lower case and have no capitals, so at one size Thai reads smaller than
// the Latin beside it. In small text, where that matters, they are drawn larger; the line keeps the height of the size
// asked for, and larger text, which often fills a tight box, keeps its width.
constexpr float thaiScale = 1.12f;
constexpr float largestScaledThai = 16;
// A box sized from a measured width must not wrap for a rounding error.
constexpr float wrapTolerance = 0.05f;

bool Within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

float ScriptScale(char32_t character, float size) {
    return IsThai(character) && size <= largestScaledThai ? thaiScale : 1;
}

bool IsThaiUpperVowel(char32_t character) {
    return character == 0x0E31 || Within(character, 0x0E34, 0x0E37);
}

class LineBreaker {
public:
    LineBreaker(FontSet& fonts, std::span<const StyledCharacter> characters, const TextLayout::Options& options)
        : fonts(fonts), characters(characters), options(options), thaiWordStarts(ThaiWordStarts(characters)) {}

    TextLayout Run() {
        for (std::size_t start = 0; start < characters.size();) {
            const std::size_t end = EndOfLine(start);
            Place(start, end);
            start = end;
        }
        return std::move(layout);
    }

private:
    char32_t At(std::size_t index) const { return index < characters.size() ? characters[index].character : 0; }

    float Advance(std::size_t index) const {
        const StyledCharacter& style = characters[index];
        return style.character < U' ' ? 0
                                      : fonts.Advance(style.character, style.bold) * style.size * options.scale *
                                            ScriptScale(style.character, style.size);
    }

    bool MayBreakBefore(std::size_t index) const {
        const char32_t before = At(index - 1);
        const bool afterHyphen = before == U'-' && index > 1 && At(index - 2) != U' ';
        return before == U' ' || before == U'\u200B' || afterHyphen || thaiWordStarts[index];
    }

    std::size_t EndOfLine(std::size_t start) {
        float width = 0;
        std::size_t lastBreak = start;
        for (std::size_t index = start; index < characters.size(); ++index) {
            if (At(index) == U'\n') return index + 1;
            const float advance = Advance(index);
            width += advance;
            if (index == start || At(index) == U' ' || advance == 0) continue;
            if (MayBreakBefore(index)) lastBreak = index;
            if (width <= options.wrapWidth + wrapTolerance) continue;
            if (lastBreak > start) return lastBreak;
            layout.brokeWord = true;
            return index;
        }
        return characters.size();
    }

    /// A tone mark goes above an upper vowel, where it would otherwise be printed over it.
    bool IsLifted(std::size_t index) const {
        return Within(At(index), 0x0E48, 0x0E4C) && (IsThaiUpperVowel(At(index - 1)) || At(index + 1) == 0x0E33);
    }

    void Place(std::size_t start, std::size_t end) {
        const float tallest =
            std::ranges::max(characters.subspan(start, end - start), {}, &StyledCharacter::size).size * options.scale;
        if (start > 0) layout.size.y += tallest * lineHeight * (options.lineSpacing - 1);
        Vec2 pen{0, -layout.size.y - tallest * ascent};
        float width = 0;
        for (std::size_t index = start; index < end; ++index) {
            auto& glyph = layout.glyphs.emplace_back(characters[index], pen, layout.lineWidths.size());
            glyph.style.size *= options.scale * ScriptScale(glyph.style.character, glyph.style.size);
            if (IsLifted(index)) glyph.pen.y += glyph.style.size * toneMarkLift;
            pen.x += Advance(index);
            if (At(index) > U' ') width = pen.x;
        }
        if (end == characters.size()) width = pen.x;
        layout.lineWidths.push_back(width);
        layout.size = {std::max(layout.size.x, width), layout.size.y + tallest * lineHeight};
    }

    FontSet& fonts;
    std::span<const StyledCharacter> characters;
    const TextLayout::Options& options;
    const std::vector<bool> thaiWordStarts;
    TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Make(FontSet& fonts, std::span<const StyledCharacter> characters, const Options& options) {
    return LineBreaker(fonts, characters, options).Run();
}

}  // namespace Engine
