#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A place in a rectangle. The first nine are points; the others stretch along one axis or both.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    TopEdge, Across, BottomEdge,
    LeftEdge, Upright, RightEdge,
    Fill,
};
// clang-format on

/// The part of a unit square that the anchor covers.
inline Rect AnchorArea(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    const float step = static_cast<float>(static_cast<int>(anchor) % 3) / 2;
    if (anchor == Anchor::Fill) return {{0, 0}, {1, 1}};
    if (anchor >= Anchor::LeftEdge) return {{step, 0}, {step, 1}};
    if (anchor >= Anchor::TopEdge) return {{0, 1 - step}, {1, 1 - step}};
    const Vec2 point{step, 1 - static_cast<float>(row) / 2};
    return {point, point};
}

inline Vec2 AnchorPoint(Anchor anchor) {
    return AnchorArea(anchor).Centre();
}

}  // namespace Engine
