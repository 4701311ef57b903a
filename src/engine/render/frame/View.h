#pragma once

#include "engine/render/model/Bounds.h"

#include <array>

namespace Engine {

/// The six planes of what a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
};

/// A point of view. This is the one place where the game's left-handed space meets the graphics card's.
struct View {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float aspect = 1;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float orthographicHeight = 0;  ///< Above 0: no perspective, and this many metres from bottom to top.
    /// Scenery props that come this near the line from the eye to `eye + propClearLine` are left out, so that a lens
    /// among branches sees past them.
    float propClearance = 0;
    Vec3 propClearLine{0};

    /// Whether `bounds` come within `propClearance` of that line.
    bool Crowds(const Bounds& bounds) const;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Mat4 WorldToClip() const;
    /// The metres that the view spans from bottom to top, `distance` away.
    float HeightAt(float distance) const;
    /// Turns the view towards `target`, upright.
    void LookAt(Vec3 target);
};

}  // namespace Engine
