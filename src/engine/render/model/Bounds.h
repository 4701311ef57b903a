/*
 * Gathers points into a box and answers questions about its size, its middle and its distance from
 * a point. An empty box has its limits crossed over, and most of the code rests on that.
 */
#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace Engine {

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    // Starting from crossed limits, the first point added becomes both corners, and adding an
    // empty box changes nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    float Radius() const { return glm::length(Size()) * 0.5f; }
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Transformed(const Mat4& matrix) const {
        // Without this, an empty box would come out as a single point, since its centre and size
        // read as zero.
        if (IsEmpty()) return {};
        const Vec3 center(matrix * Vec4(Center(), 1));
        const Vec3 half = Size() * 0.5f;
        // A quarter turn about z takes half sizes (1, 2, 3) to (2, 1, 3).
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace Engine
