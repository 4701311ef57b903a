/*
 * Turns boxes, pictures and text into triangles for a draw list. Shapes become quads, large boxes
 * and sliced pictures nine of them, and everything ends in Emit(), which applies the transform,
 * the clip planes, the tint and the glow in that order. Boxes and glyphs take their pixels from
 * the atlas, at a resolution that Resolution() picks from the current scale. Clip planes are
 * stored after transformation, so later changes of the transform do not move them.
 */
#include "engine/canvas/paint/Painter.h"

#include "engine/canvas/text/TextLayout.h"

namespace Engine {
namespace {

// A big box is drawn this many pixels long between its corners, which is enough for a gradient, and then stretched.
constexpr float gradientPixels = 64;
// Enough along a direction in which the colour does not change.
constexpr float plainPixels = 2;
// Room kept unstretched beside the corners for the gloss, bevel and sunken shade that BoxRaster
// draws near the edge.
constexpr float rimWidth = 4;
// Glyphs are drawn at thirds of a pixel, which spaces text evenly at the cost of up to three
// entries for each glyph.
constexpr float glyphPhases = 3;

Color Drained(Color color) {
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

/// The edges shrink together when there is no room for both.
std::array<float, 4> CutsOf(float from, float to, float firstEdge, float lastEdge) {
    // In a span of 10, edges of 8 and 12 are halved to 4 and 6 and the middle becomes empty. The
    // tiny lower bound covers two edges of zero.
    const float share = std::min(1.0f, (to - from) / std::max(firstEdge + lastEdge, 1e-6f));
    return {from, from + firstEdge * share, to - lastEdge * share, to};
}

// Works in either direction: from 1 to 0 with shares of a quarter gives 1, 0.75, 0.25 and 0, as
// needed for v, which runs against y.
std::array<float, 4> UvCuts(float from, float to, float firstShare, float lastShare) {
    return {from, from + (to - from) * firstShare, to - (to - from) * lastShare, to};
}

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas, FontSet& fonts, Vec2 screenSize, float pixelsPerUnit)
    : list(list), atlas(atlas), fonts(fonts), screenSize(screenSize), pixelsPerUnit(pixelsPerUnit) {}

void Painter::ClipLeftOf(Vec2 from, Vec2 to) {
    const Vec2 start = state.transform(from);
    // A mirroring transform swaps left and right, and the determinant's sign swaps them back.
    const Vec2 along = Normalized(state.transform(to) - start) * Sign(state.transform.Determinant());
    const Vec2 normal{-along.y, along.x};
    clip.push_back({normal, glm::dot(normal, start)});
}

// The planes together keep only what lies left of every edge, so the outline must be convex and
// run counter-clockwise.
void Painter::ClipInside(std::span<const Vec2> outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) ClipLeftOf(outline[i], outline[(i + 1) % outline.size()]);
}

// Tests bounding boxes only, so true means surely invisible, while false may still be returned for
// something hidden.
bool Painter::IsClippedAway(const Rect& rect) const {
    const Rect bounds = state.transform.Bounds(rect);
    if (bounds.Intersection({Vec2(0), screenSize}).Empty()) return true;
    return std::ranges::any_of(clip, [&](const Plane& plane) {
        return std::ranges::all_of(Corners(bounds), [&](Vec2 corner) { return plane.Distance(corner) < 0; });
    });
}

// The size of a screen pixel in the units of the current transform: at 2 pixels per unit and a
// scale of 1.5, a third of a unit.
float Painter::PixelSize() const {
    return 1 / (pixelsPerUnit * std::max(glm::length(state.transform.x), 1e-3f));
}

// Must run before the covering shape is added, because it clears the list. It demands full
// opacity, no clipping and an unscaled, unrotated transform, as otherwise something behind could
// still show.
void Painter::DropWhatIsCovered(const Rect& rect, Color color) {
    const Rect bounds = state.transform.Bounds(rect);
    const bool opaque = color.a * state.tint.a >= 1 && !state.additive && clip.empty() && IsPixelAligned();
    if (opaque && bounds.Contains(Vec2(0.5f)) && bounds.Contains(screenSize - 0.5f)) {
        list.Clear();
        list.CoverScene();
    }
}

void Painter::Gradient(const Rect& rect, const BoxStyle& style, Color color) {
    const Color start = style.fill * color;
    const Color end = style.fillEnd.value_or(style.fill) * color;
    const auto at = Corners(rect);
    Fill(std::array<DrawVertex, 4>{{{at[0], {}, style.sideways ? start : end},
                                    {at[1], {}, end},
                                    {at[2], {}, style.sideways ? end : start},
                                    {at[3], {}, start}}});
}

void Painter::Fill(std::span<const DrawVertex> polygon, const TexturePtr& texture) {
    Emit(texture, polygon);
}

void Painter::Box(const Rect& rect, const BoxStyle& style, Color color) {
    const Rect snapped{Snap(rect.min), Snap(rect.max)};
    if (style.fill.a >= 1 && style.fillEnd.value_or(style.fill).a >= 1 && style.radius <= 0 && style.skew == 0) {
        DropWhatIsCovered(rect, color);
    }
    // A style that differs from the default only in its fill needs no bitmap and is drawn as four
    // coloured corners.
    if (style == BoxStyle{.fill = style.fill, .fillEnd = style.fillEnd, .sideways = style.sideways}) {
        return Gradient(snapped, style, color);
    }
    const float resolution = Resolution();
    const Vec2 size = glm::round(snapped.Size() * resolution);
    if (size.x < 1 || size.y < 1) return;

    const float radius = std::min(style.radius * resolution, std::min(size.x, size.y) / 2);
    const float corner = std::ceil(radius + (style.border + style.depth + style.shadowDrop + rimWidth) * resolution);
    // Capping the size lets boxes of many sizes share one bitmap: at resolution 1, a radius of 8
    // and no border, depth or shadow give corners of 12, so a box of 300 x 200 is drawn as 26 x
    // 88.
    const Vec2 drawn = glm::min(size, 2 * corner + Vec2(style.sideways ? gradientPixels : plainPixels, gradientPixels));
    // The extra pixel leaves room for the smoothed edge.
    const float margin = std::ceil((style.shadow > 0 ? style.shadow + style.shadowDrop : 0) * resolution) + 1;
    const Atlas::Entry& entry = atlas.Box(style, drawn, margin, resolution);

    const Scope scope(*this);
    // Slants about the box's middle height, so its centre stays put. Snapping and resolution were
    // settled before, as the slanted transform is no longer pixel aligned.
    state.transform = state.transform * Transform2D{{1, 0}, {style.skew, 1}, {-style.skew * rect.Centre().y, 0}};
    const Rect outer{snapped.min - margin / resolution, snapped.max + margin / resolution};
    // Leaves at least one pixel between the edges for the middle slice to stretch.
    const Vec2 edgePixels = margin + glm::min(Vec2(corner), glm::floor((drawn - 1.0f) / 2.0f));
    const Vec2 edge = edgePixels / resolution;
    const Vec2 share = edgePixels / entry.size;
    NineSlices(entry.texture, CutsOf(outer.min.x, outer.max.x, edge.x, edge.x),
               CutsOf(outer.min.y, outer.max.y, edge.y, edge.y),
               UvCuts(entry.uvTopLeft.x, entry.uvBottomRight.x, share.x, share.x),
               UvCuts(entry.uvBottomRight.y, entry.uvTopLeft.y, share.y, share.y), color);
}

void Painter::Stretched(const Rect& rect, const Picture& picture, Color color) {
    const Vec2 stretch = rect.Size() / picture.Size();
    // The more enlarged direction decides which texture is asked for, so neither side is short of
    // pixels.
    Quad(picture.TextureAt(std::max(stretch.x, stretch.y) * Resolution()), rect, Vec2(0), Vec2(1), color);
}

void Painter::Sliced(const Rect& rect, const Picture& picture, Color color) {
    const Picture::Border& border = picture.GetBorder();
    const Vec2 size = picture.Size();
    NineSlices(picture.TextureAt(Resolution()), CutsOf(rect.min.x, rect.max.x, border.left, border.right),
               CutsOf(rect.min.y, rect.max.y, border.bottom, border.top),
               UvCuts(0, 1, border.left / size.x, border.right / size.x),
               UvCuts(1, 0, border.bottom / size.y, border.top / size.y), color);
}

// Draws the whole text once per layer, from back to front, so that no outline covers a
// neighbouring letter. `lineStarts` needs an entry for every line that a glyph names.
void Painter::Glyphs(const TextLayout& layout, std::span<const Vec2> lineStarts, const TextStyle& style, Color color) {
    const float resolution = Resolution();
    const auto pass = [&](float outline, float drop, auto colorOf) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (glyph.style.character <= U' ') continue;
            const GlyphRequest request{glyph.style.character, glyph.style.bold,
                                       RoundToInt(glyph.style.size * resolution), outline * resolution};
            Glyph(request, lineStarts[glyph.line] + glyph.pen - Vec2(0, drop), resolution, colorOf(glyph.style.color));
        }
    };
    const auto faded = [&](Color ink) {
        // A colour tag lends shadow and outline only its alpha; in the last pass it replaces the
        // colour too.
        return [=](const std::optional<Color>& tag) { return ink.WithAlpha(ink.a * color.a * (tag ? tag->a : 1)); };
    };
    if (style.shadow > 0) pass(style.outline, style.shadow, faded(style.outlineColor));
    if (style.outline > 0) pass(style.outline, 0, faded(style.outlineColor));
    pass(0, 0, [&](const std::optional<Color>& tag) { return tag ? tag->WithAlpha(tag->a * color.a) : color; });
}

void Painter::Glyph(const GlyphRequest& request, Vec2 pen, float resolution, Color color) {
    GlyphRequest placed = request;
    if (IsPixelAligned()) {
        const float phases = std::round((pen.x + state.transform.origin.x) * resolution * glyphPhases);
        // The remainder uses floor so that it stays positive left of the origin: -1 becomes 2, not
        // -1. A pen at 10.4 at resolution 1 rounds to 31 thirds, giving a shift of 1/3 and a pen
        // snapped to 10.
        placed.shift = (phases - std::floor(phases / glyphPhases) * glyphPhases) / glyphPhases;
        pen = Snap(pen - Vec2(placed.shift / resolution, 0));
    }
    const Atlas::Entry& entry = atlas.Glyph(fonts, placed);
    // Glyphs without ink have no texture.
    if (!entry.texture) return;
    const Vec2 bottomLeft = pen + (entry.bearing - Vec2(0, entry.size.y)) / resolution;
    Quad(entry.texture, {bottomLeft, bottomLeft + entry.size / resolution}, entry.uvTopLeft, entry.uvBottomRight,
         color);
}

void Painter::NineSlices(const TexturePtr& texture, const Cuts& x, const Cuts& y, const Cuts& u, const Cuts& v,
                         Color color) {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Quad(texture, {{x[column], y[row]}, {x[column + 1], y[row + 1]}}, {u[column], v[row + 1]},
                 {u[column + 1], v[row]}, color);
        }
    }
}

void Painter::Quad(const TexturePtr& texture, const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
    // Also skips the slices that CutsOf() left without width or height.
    if (rect.Empty()) return;
    const auto at = Corners(rect);
    Emit(texture, std::array<DrawVertex, 4>{{{at[0], {uvTopLeft.x, uvBottomRight.y}, color},
                                             {at[1], uvBottomRight, color},
                                             {at[2], {uvBottomRight.x, uvTopLeft.y}, color},
                                             {at[3], uvTopLeft, color}}});
}

// The polygon must be convex, because it is split into a fan from its first corner. Cutting a
// convex shape by planes keeps it convex, so the fan still holds after clipping.
void Painter::Emit(const TexturePtr& texture, std::span<const DrawVertex> polygon) {
    corners.assign(polygon.begin(), polygon.end());
    for (DrawVertex& corner : corners) corner.position = state.transform(corner.position);
    for (const Plane& plane : clip) Cut(plane);
    if (corners.size() < 3) return;

    for (DrawVertex& corner : corners) {
        // Only after clipping, since the planes are in canvas units with y upwards, while the list
        // takes pixels with y downwards.
        corner.position = Vec2(corner.position.x, screenSize.y - corner.position.y) * pixelsPerUnit;
        // Grey comes before the tint, so a tint keeps its hue on a drained shape.
        corner.color = (state.grey ? Drained(corner.color) : corner.color) * state.tint;
    }
    indices.clear();
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    list.AddTriangles({texture, std::nullopt, state.grey, state.additive}, corners, indices);
    if (state.glow <= 0) return;
    // The glow is the same shape added on top of itself, with its alpha scaled.
    for (DrawVertex& corner : corners) corner.color.a *= state.glow;
    list.AddTriangles({texture, std::nullopt, state.grey, true}, corners, indices);
}

// Walks the edges, keeping the corners on the inner side and adding one where an edge crosses the
// plane. A polygon wholly outside ends up empty.
void Painter::Cut(const Plane& plane) {
    if (std::ranges::all_of(corners, [&](const DrawVertex& corner) { return plane.Distance(corner.position) >= 0; })) {
        return;
    }
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const DrawVertex& a = corners[i];
        const DrawVertex& b = corners[(i + 1) % corners.size()];
        const float fromA = plane.Distance(a.position);
        const float fromB = plane.Distance(b.position);
        if (fromA >= 0) kept.push_back(a);
        if ((fromA >= 0) == (fromB >= 0)) continue;
        // The signs differ here, so the divisor is not zero: distances of 3 and -1 cross at 0.75.
        const float t = fromA / (fromA - fromB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    corners.swap(kept);
}

float Painter::Resolution() const {
    const float scale = std::max(glm::length(state.transform.x), glm::length(state.transform.y));
    // Steps instead of the exact scale keep an animated scale from filling the atlas with a new
    // entry in every frame: at 2 pixels per unit, any scale above 1.2 and up to 1.7 uses 3.
    return pixelsPerUnit * (scale > 1.7f ? 2 : scale > 1.2f ? 1.5f : scale > 0.7f ? 1 : 0.6f);
}

bool Painter::IsPixelAligned() const {
    // The origin may be anything, since Snap() takes it into account.
    return glm::length(state.transform.x - Vec2(1, 0)) + glm::length(state.transform.y - Vec2(0, 1)) < 1e-4f;
}

Vec2 Painter::Snap(Vec2 point) const {
    if (!IsPixelAligned()) return point;
    // Rounds on the screen's pixel grid and goes back to local units: at 2 pixels per unit and
    // origin 0, 3.3 becomes 3.5. The bit above a half sends values just short of a half up as
    // well.
    return glm::floor((point + state.transform.origin) * pixelsPerUnit + 0.501f) / pixelsPerUnit -
           state.transform.origin;
}

}  // namespace Engine
