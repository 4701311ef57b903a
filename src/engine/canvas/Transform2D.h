#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// Maps a widget's own plane onto the screen.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Drops the depth, so a widget turned about x or y is seen foreshortened.
    static Transform2D Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// `inner` first, then this.
    Transform2D operator*(const Transform2D& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// Nothing while the plane is squashed flat.
    std::optional<Vec2> Undo(Vec2 point) const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-8f) return std::nullopt;
        const Vec2 offset = point - origin;
        return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
    }

    Rect Bounds(const Rect& rect) const {
        Rect bounds{(*this)(rect.min), (*this)(rect.min)};
        for (const Vec2& corner : Corners(rect)) {
            bounds = {glm::min(bounds.min, (*this)(corner)), glm::max(bounds.max, (*this)(corner))};
        }
        return bounds;
    }
};

}  // namespace Engine
