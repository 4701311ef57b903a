/*
 * Paints the ground from above into one square texture, with the blended coats in three channels
 * and the sunlight in the fourth. Four threads share the rows, and each texel is worked out from
 * the landscape and the sun map alone.
 */
#include "engine/render/terrain/GroundMap.h"

#include <future>

namespace Engine {

namespace {

constexpr float TexelsPerMetre = 2.4f;
constexpr int Painters = 4;
constexpr float DarkestCorner = 0.55f;

void PaintTexel(std::uint8_t* texel, Vec2 point, const Landscape& landscape, const SunMap& sun) {
    // From the top coat down, so that an opaque one spares all below it.
    Vec3 color(0);
    float bare = 1;
    for (auto coat = landscape.coats.rbegin(); coat != landscape.coats.rend() && bare > 0; ++coat) {
        // Each coat takes its part of what is still bare. A half-opaque top coat takes 0.5, an
        // opaque one below takes the other 0.5, and the loop ends.
        const float share = bare * coat->color.w * coat->mask.At(point, landscape.ground);
        color += Vec3(coat->color) * share;
        bare -= share;
    }
    // Whatever no coat covers is painted mid grey.
    color = (color + bare * 0.5f) * Lerp(DarkestCorner, 1, sun.OpennessAt(point));

    texel[0] = ToByte(color.x);
    texel[1] = ToByte(color.y);
    texel[2] = ToByte(color.z);
    texel[3] = ToByte(sun.At({point.x, landscape.ground.HeightAt(point), point.y}, 0.7f));
}

TexturePtr PlainGrain() {
    return std::make_shared<Texture>(1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{128, 128, 128, 255});
}

}  // namespace

GroundTextures PaintGround(const Landscape& landscape, const SunMap& sun) {
    const float size = landscape.ground.Size();
    // The cap is reached at a size of about 853, and larger maps get coarser texels.
    const int side = std::min(CeilToInt(size * TexelsPerMetre), 2048);
    std::vector<std::uint8_t> pixels(std::size_t(side) * side * 4);
    const auto paintRows = [&](int first) {
        // Each painter takes every fourth row, so no two write the same texel and no lock is
        // needed.
        for (int z = first; z < side; z += Painters) {
            for (int x = 0; x < side; ++x) {
                const Vec2 point = ((Vec2(x, z) + 0.5f) / float(side) - 0.5f) * size;
                PaintTexel(&pixels[(std::size_t(z) * side + x) * 4], point, landscape, sun);
            }
        }
    };
    std::vector<std::future<void>> painters;
    painters.reserve(Painters);
    for (int first = 0; first < Painters; ++first) painters.push_back(std::async(std::launch::async, paintRows, first));
    // Waits for all rows before the pixels are moved, and passes on an exception from a painter.
    for (auto& painter : painters) painter.get();

    return {std::make_shared<Texture>(side, side, PixelFormat::Channels, std::move(pixels)),
            landscape.grain ? landscape.grain->SurfaceTexture() : PlainGrain(), size / landscape.grainSize};
}

}  // namespace Engine
