/*
 * Caches rasterised glyphs and boxes and packs them into texture pages. A lookup that misses draws
 * the pixels and passes them to Add(), which fills the current page row by row. Entries share
 * ownership of their texture, so a full page lives on after a new one replaces it. Trim() drops
 * everything together.
 */
#include "engine/canvas/paint/Atlas.h"

#include <algorithm>

#include "engine/canvas/paint/BoxRaster.h"

namespace Engine {
namespace {

constexpr int pageSize = 1024;
constexpr int pageLimit = 8;
constexpr int gap = 1;

// Packs a request into separate bit ranges: 24 bits of character, 1 of boldness, 5 of shift, 16 of
// size, and the outline above. Shift and outline must not be negative, and the shift must stay
// below 2 or it would spill into the size. Values within the same sixteenth share an entry.
std::uint64_t KeyOf(const GlyphRequest& request) {
    const auto sixteenths = [](float value) { return static_cast<std::uint64_t>(value * 16); };
    return std::uint64_t{request.character} | std::uint64_t{request.bold} << 24 | sixteenths(request.shift) << 25 |
           static_cast<std::uint64_t>(request.size) << 30 | sixteenths(request.outline) << 46;
}

/// White with the coverage as alpha, in a clear frame one pixel wide that keeps the edge smooth when it is scaled.
std::vector<std::uint8_t> Framed(const GlyphBitmap& bitmap) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t(bitmap.width + 2) * std::size_t(bitmap.height + 2) * 4);
    for (int y = -1; y <= bitmap.height; ++y) {
        for (int x = -1; x <= bitmap.width; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
            const std::uint8_t alpha = inside ? bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x] : 0;
            // The frame is white as well, so blending across the edge changes the alpha and not
            // the colour.
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
    }
    return pixels;
}

}  // namespace

const Atlas::Entry& Atlas::Glyph(FontSet& fonts, const GlyphRequest& request) {
    // The empty entry is stored before drawing, so a glyph without ink is remembered and not
    // rasterised again.
    const auto [found, isNew] = glyphs.try_emplace(KeyOf(request));
    if (!isNew) return found->second;
    if (const GlyphBitmap bitmap = fonts.Rasterise(request); !bitmap.coverage.empty()) {
        found->second = Add(bitmap.width + 2, bitmap.height + 2, Framed(bitmap));
        // The frame moves the top left corner one pixel out in both directions.
        found->second.bearing = Vec2(bitmap.left - 1, bitmap.top + 1);
    }
    return found->second;
}

// The margin is not part of the key, so it must follow from the style and the resolution. The
// returned reference points into a vector and lasts only until another box of the same size and
// resolution is added.
const Atlas::Entry& Atlas::Box(const BoxStyle& style, Vec2 size, float margin, float pixelsPerUnit) {
    auto& sameSize = boxes[{size.x, size.y, pixelsPerUnit}];
    for (const auto& [known, entry] : sameSize) {
        if (known == style) return entry;
    }
    const int width = static_cast<int>(size.x + 2 * margin);
    const int height = static_cast<int>(size.y + 2 * margin);
    const auto pixels = RasteriseBox(style, size / pixelsPerUnit, pixelsPerUnit, width, height);
    return sameSize.emplace_back(style, Add(width, height, pixels)).second;
}

void Atlas::Trim() {
    if (pageCount > pageLimit) *this = {};
}

Atlas::Entry Atlas::Add(int width, int height, std::span<const std::uint8_t> pixels) {
    const Vec2 size(width, height);
    // Large entries get a texture of their own, which counts as a page. Whatever passes this test
    // fits on an empty page.
    if (width > pageSize / 2 || height > pageSize / 2) {
        ++pageCount;
        const std::vector<std::uint8_t> copy(pixels.begin(), pixels.end());
        return {std::make_shared<Texture>(width, height, PixelFormat::Rgba, copy), Vec2(0), Vec2(1), size, {}};
    }
    // The row must wrap before the page is checked, since wrapping moves y. At x 1000 an entry 30
    // wide passes 1024 and starts a new row below the tallest entry so far.
    if (shelf.x + width > pageSize) shelf = {0, shelf.y + shelf.height + gap, 0, 0};
    if (!page || shelf.y + height > pageSize) {
        page = std::make_shared<Texture>(pageSize, pageSize, PixelFormat::Rgba);
        shelf = {};
        ++pageCount;
    }
    page->Update({shelf.x, shelf.y, width, height}, pixels);
    const Vec2 corner(shelf.x, shelf.y);
    shelf.x += width + gap;
    shelf.height = std::max(shelf.height, height);
    return {page, corner / float{pageSize}, (corner + size) / float{pageSize}, size, {}};
}

}  // namespace Engine
