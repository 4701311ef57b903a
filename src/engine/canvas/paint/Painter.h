#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Transform2D.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace Engine {

struct TextLayout;

/// Turns boxes, pictures and text, given in a widget's own plane, into triangles. Masks and fills are cut on the
/// processor, so they work at any angle and never split a batch.
class Painter {
public:
    struct State {
        Transform2D transform;
        Color tint;
        /// Light added over whatever is drawn.
        float glow = 0;
        bool grey = false;
        bool additive = false;
    };

    /// Puts the state and the clip back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state), planes(painter.clip.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() {
            painter.state = saved;
            painter.clip.resize(planes);
        }

    private:
        Painter& painter;
        State saved;
        std::size_t planes;
    };

    Painter(DrawList& list, Atlas& atlas, FontSet& fonts, Vec2 screenSize, float pixelsPerUnit);

    /// Keeps only what lies to the left of the line through the two points.
    void ClipLeftOf(Vec2 from, Vec2 to);
    /// Keeps only what lies inside a convex, counter-clockwise outline.
    void ClipInside(std::span<const Vec2> outline);
    bool IsClippedAway(const Rect& rect) const;
    /// The size of a pixel in the current plane.
    float PixelSize() const;

    /// A convex polygon, in plain colour unless it has a texture.
    void Fill(std::span<const DrawVertex> polygon, const TexturePtr& texture = nullptr);
    void Box(const Rect& rect, const BoxStyle& style, Color color);
    void Stretched(const Rect& rect, const Picture& picture, Color color);
    /// The picture's borders keep their size and its middle stretches.
    void Sliced(const Rect& rect, const Picture& picture, Color color);
    /// `lineStarts` holds, for each line, where the block's top left corner is taken to be.
    void Glyphs(const TextLayout& layout, std::span<const Vec2> lineStarts, const TextStyle& style, Color color);

    State state;

private:
    /// Keeps the points for which dot(normal, point) >= offset, in screen space.
    struct Plane {
        Vec2 normal{};
        float offset = 0;

        float Distance(Vec2 point) const { return glm::dot(normal, point) - offset; }
    };

    /// Where the four edges of a sliced quad lie along one axis.
    using Cuts = std::array<float, 4>;

    /// Spares drawing the 3D scene and earlier widgets when `rect` is about to hide the whole screen.
    void DropWhatIsCovered(const Rect& rect, Color color);
    void Gradient(const Rect& rect, const BoxStyle& style, Color color);
    void Glyph(const GlyphRequest& request, Vec2 pen, float resolution, Color color);
    void NineSlices(const TexturePtr& texture, const Cuts& x, const Cuts& y, const Cuts& u, const Cuts& v, Color color);
    void Quad(const TexturePtr& texture, const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color);
    void Emit(const TexturePtr& texture, std::span<const DrawVertex> polygon);
    void Cut(const Plane& plane);
    /// Pixels per unit to rasterise at. It moves in steps, so that a scale animation reuses a few bitmaps.
    float Resolution() const;
    bool IsPixelAligned() const;
    /// The nearest point that lands on a pixel corner, when the plane is neither turned nor scaled.
    Vec2 Snap(Vec2 point) const;

    DrawList& list;
    Atlas& atlas;
    FontSet& fonts;
    Vec2 screenSize;
    float pixelsPerUnit;
    std::vector<Plane> clip;
    std::vector<DrawVertex> corners;
    std::vector<DrawVertex> kept;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
