#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

/// A fixed value in -1..1 for each pair of whole numbers.
inline float Hash(int x, int y, int seed) {
    auto bits = std::uint32_t(x) * 0x9E3779B1u ^ std::uint32_t(y) * 0x85EBCA77u ^ std::uint32_t(seed) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float((bits ^ bits >> 15) >> 8) / float(1 << 23) - 1;
}

/// Smooth hills in -1..1, about one unit apart.
inline float Noise(Vec2 point, int seed) {
    const float left = std::floor(point.x), bottom = std::floor(point.y);
    const auto corner = [&](int x, int y) { return Hash(int(left) + x, int(bottom) + y, seed); };
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float across = ease(point.x - left);
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), across), glm::mix(corner(0, 1), corner(1, 1), across),
                    ease(point.y - bottom));
}

/// Three sizes of `Noise` together, turned against each other to hide the grid.
inline float LayeredNoise(Vec2 point, int seed) {
    const Vec2 turned(point.x * 0.8f - point.y * 0.6f, point.x * 0.6f + point.y * 0.8f);
    return 0.62f * Noise(turned, seed) + 0.27f * Noise(point * 2.1f, seed + 1) + 0.11f * Noise(turned * 4.7f, seed + 2);
}

}  // namespace Engine
