#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A position and a rotation without scale, which is how the simulation places things.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    Vec3 ToWorld(const Vec3& point) const { return position + rotation * point; }
    Vec3 ToLocal(const Vec3& point) const { return glm::conjugate(rotation) * (point - position); }
    Pose operator*(const Pose& child) const { return {ToWorld(child.position), rotation * child.rotation}; }
    Pose Inverse() const { return {ToLocal(Vec3(0)), glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

/// A box along the world's axes.
struct Extent {
    Vec3 min{0};
    Vec3 max{0};

    static Extent Around(const Vec3& center, float radius) { return {center - radius, center + radius}; }
    Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

}  // namespace Engine
