#pragma once

#include "engine/physics/Pose.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class btCollisionShape;

namespace Engine {

/// Where a cast met a surface.
struct SurfaceHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

/// One solid at its final size, centred on `offset` in the frame of the object that carries it.
class Shape {
public:
    static Shape Box(const Vec3& center, const Vec3& size);
    static Shape Sphere(const Vec3& center, float radius);
    /// Upright; the height includes both caps.
    static Shape Capsule(const Vec3& center, float radius, float height);
    static Shape ConvexHull(std::span<const Vec3> points);
    /// Three corners to a triangle, facing along cross(b - a, c - a). For things that do not move by themselves.
    static Shape Mesh(std::span<const Vec3> corners);
    /// Heights in rows along x, the first of them at `corner` and the others `spacing` apart. The cells' diagonals
    /// alternate like a chequerboard, and the first runs from `corner`.
    static Shape HeightField(std::vector<float> heights, int columns, const Vec2& corner, const Vec2& spacing);

    Shape(Shape&&) noexcept;
    Shape& operator=(Shape&&) noexcept;
    ~Shape();

    // `owner` is the world pose of the carrying object, and directions have length 1.

    /// A ray that starts inside the solid, or meets the back of a triangle, hits nothing.
    std::optional<SurfaceHit> Raycast(const Pose& owner, const Vec3& origin, const Vec3& direction, float length) const;
    /// A sphere that overlaps the solid where it starts hits it at distance 0.
    std::optional<SurfaceHit> SphereCast(const Pose& owner, const Vec3& origin, float radius, const Vec3& direction,
                                         float length) const;
    bool Overlaps(const Pose& owner, const Shape& other, const Pose& otherOwner) const;
    Extent WorldExtent(const Pose& owner) const;
    void AppendTriangles(const Pose& owner, std::vector<Vec3>& corners) const;

    Pose Placed(const Pose& owner) const { return {owner.ToWorld(offset), owner.rotation}; }
    /// The distance from the carrying object's origin within which the whole solid lies.
    float Reach() const { return reach; }
    btCollisionShape& Native() const { return *native; }

private:
    struct Storage;

    Shape(std::unique_ptr<btCollisionShape> native, const Vec3& offset, std::unique_ptr<Storage> storage);

    std::unique_ptr<Storage> storage;
    std::unique_ptr<btCollisionShape> native;
    Vec3 offset;
    float reach;
};

}  // namespace Engine
