#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetBox(Vec3 newCenter, Vec3 newSize);

private:
    std::vector<Shape> BuildShapes(Vec3 scale) const override;

    Vec3 center{0};
    Vec3 size{1};
};

/// Stays round: the largest of the object's three scales counts.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    std::vector<Shape> BuildShapes(Vec3 scale) const override;

    Vec3 center{0};
    float radius = 0.5f;
};

/// Along the object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Shape> BuildShapes(Vec3 scale) const override;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

}  // namespace Engine
