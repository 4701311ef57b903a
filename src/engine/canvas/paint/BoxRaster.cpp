/*
 * Computes each pixel of a styled box from signed distances to rounded rectangles, without drawing
 * any shapes. BoxShader layers the face, its lighting, the depth, the border and the shadow at a
 * point, and RasteriseBox() samples it at every pixel centre. Colours stay multiplied by their
 * alpha while they are layered and are divided by it again on output. Lengths are in canvas units
 * with y upwards until that last step.
 */
#include "engine/canvas/paint/BoxRaster.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float bevelWidth = 1.5f;
constexpr float sunkenWidth = 4;
constexpr float glossInset = 2;

/// Signed distance to a rounded rectangle round the origin; negative inside.
float Distance(Vec2 point, Vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(half.x, half.y)));
    // Measured from the centre of the corner's circle. With half sizes of 10 and a radius of 4,
    // the point (10, 0) gives x = 4 and y = -6, hence a distance of 0.
    const float x = std::abs(point.x) - half.x + radius;
    const float y = std::abs(point.y) - half.y + radius;
    return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - radius;
}

/// A colour with its alpha multiplied in, which makes layering plain arithmetic.
struct Paint {
    Vec3 rgb{};
    float alpha = 0;

    static Paint Of(const Color& color) { return {Vec3(color.r, color.g, color.b) * color.a, color.a}; }
    Paint Mix(const Paint& other, float amount) const {
        return {rgb + (other.rgb - rgb) * amount, alpha + (other.alpha - alpha) * amount};
    }
    Paint Under(const Paint& top) const {
        return {top.rgb + rgb * (1 - top.alpha), top.alpha + alpha * (1 - top.alpha)};
    }
    // Lays white over the paint for a positive amount and black for a negative one: 0.5 on an
    // opaque paint becomes 0.6 with 0.2 and 0.4 with -0.2.
    Paint Lit(float amount) const { return Under({Vec3(std::max(amount, 0.0f)), std::abs(amount)}); }
};

class BoxShader {
public:
    BoxShader(const BoxStyle& style, Vec2 size, float pixelsPerUnit)
        : style(style), half(size / 2.0f), pixelsPerUnit(pixelsPerUnit) {}

    Paint At(Vec2 point) const {
        const float edge = Distance(point, half, style.radius);
        Paint body = Inside(point);
        // The body shows only where the point lies deeper than the border is wide.
        if (style.border > 0) body = Paint::Of(style.borderColor).Mix(body, Coverage(edge + style.border));
        // The body replaces the shadow instead of covering it, so no shadow shows through a
        // translucent box.
        return Shadow(point).Mix(body, Coverage(edge));
    }

private:
    // Fades over one pixel centred on the edge: 0.5 on it, and 1 from half a pixel inside.
    float Coverage(float distance) const { return Clamp01(0.5f - distance * pixelsPerUnit); }

    Paint Shadow(Vec2 point) const {
        if (style.shadow <= 0) return {};
        const float distance = Distance(point + Vec2(0, style.shadowDrop), half, style.radius);
        // Full under the shape and gone at `shadow` units from it; squaring softens the fall, so
        // halfway out a quarter is left.
        const float nearness = Clamp01(1 - distance / style.shadow);
        return Paint{}.Mix(Paint::Of(style.shadowColor), nearness * nearness);
    }

    Paint Inside(Vec2 point) const {
        // The face is shorter by the depth and moved up by half of it, which leaves the whole
        // depth visible below. The lower bound keeps the divisions by faceHalf from dividing by
        // zero.
        const Vec2 faceHalf = glm::max(half - style.border - Vec2(0, style.depth / 2), Vec2(0.01f));
        const Vec2 onFace = point - Vec2(0, style.depth / 2);
        const float radius = style.radius - style.border;
        const float edge = Distance(onFace, faceHalf, radius);
        const float down = Clamp01(0.5f - onFace.y / faceHalf.y / 2);
        const float across = Clamp01(0.5f + onFace.x / faceHalf.x / 2);

        Paint face =
            Paint::Of(style.fill).Mix(Paint::Of(style.fillEnd.value_or(style.fill)), style.sideways ? across : down);
        // The larger of two distances is their overlap: the gloss stays in the upper half and
        // inside the inset, and weakens towards the middle.
        face = face.Lit(style.gloss * (1 - down) * Coverage(std::max(edge + glossInset, -onFace.y)));
        if (style.bevel > 0) {
            // A raised rim is lit around the whole face, at full strength at the top and a fifth
            // of it at the bottom.
            face = face.Lit(style.bevel * (1 - 0.8f * down) * (1 - Coverage(edge + bevelWidth)));
        } else {
            // The face's outline is moved down by half the width, so the shade is full at the top
            // edge, gone `sunkenWidth` below it and absent at the bottom edge.
            const float belowRim = Distance(onFace + Vec2(0, sunkenWidth / 2), faceHalf, radius);
            face = face.Lit(style.bevel * Clamp01(0.5f + belowRim / sunkenWidth));
        }
        return style.depth > 0 ? Paint::Of(style.depthColor).Mix(face, Coverage(edge)) : face;
    }

    // Only a reference, so the style must outlive the shader.
    const BoxStyle& style;
    Vec2 half;
    float pixelsPerUnit;
};

}  // namespace

std::vector<std::uint8_t> RasteriseBox(const BoxStyle& style, Vec2 size, float pixelsPerUnit, int width, int height) {
    const BoxShader shader(style, size, pixelsPerUnit);
    const Vec2 centre = Vec2(width, height) / 2.0f;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the pixel's centre and turns rows that run downwards into y upwards: in a
            // bitmap 4 wide at 2 pixels per unit, the first column lies at x = -0.75.
            const Paint paint = shader.At((Vec2(x, y) + 0.5f - centre) * Vec2(1, -1) / pixelsPerUnit);
            const Vec3 rgb = paint.alpha > 0 ? paint.rgb / paint.alpha : Vec3(0);
            for (const float channel : {rgb.x, rgb.y, rgb.z, paint.alpha}) {
                pixels.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)));
            }
        }
    }
    return pixels;
}

}  // namespace Engine
