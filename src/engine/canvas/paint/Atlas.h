#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/canvas/Styles.h"
#include "engine/canvas/text/FontSet.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Glyphs and styled boxes, drawn once at the screen's resolution into shared textures so that they batch together.
class Atlas {
public:
    struct Entry {
        /// Empty for a glyph without ink.
        TexturePtr texture;
        Vec2 uvTopLeft{};
        Vec2 uvBottomRight{};
        /// In pixels.
        Vec2 size{};
        /// For a glyph: its top left corner from the pen, y up.
        Vec2 bearing{};
    };

    const Entry& Glyph(FontSet& fonts, const GlyphRequest& request);
    /// A box of `size` pixels with `margin` more on every side for its shadow.
    const Entry& Box(const BoxStyle& style, Vec2 size, float margin, float pixelsPerUnit);
    /// Starts afresh once resizing has left too much behind. It invalidates entries, so it belongs between frames.
    void Trim();

private:
    Entry Add(int width, int height, std::span<const std::uint8_t> pixels);

    std::unordered_map<std::uint64_t, Entry> glyphs;
    std::map<std::tuple<float, float, float>, std::vector<std::pair<BoxStyle, Entry>>> boxes;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    /// Where the next entry goes, and the height of the row so far.
    PixelRect shelf;
};

}  // namespace Engine
