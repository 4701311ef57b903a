#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// An sRGB colour with straight alpha, each channel in 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    /// "RRGGBBAA", without the '#'.
    std::string Hex() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color a, Color b, float t) {
    return Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), Clamp01(t)));
}

}  // namespace Engine
