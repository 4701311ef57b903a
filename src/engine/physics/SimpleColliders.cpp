/*
 * Turns the size settings of box, sphere and capsule colliders into the one physics shape that
 * each stands for. Describe adds a collider's own fields to those of the Collider base, and
 * BuildShapes multiplies them by the scale it is given. The setters end with Invalidate, once the
 * fields hold their new values.
 */
#include "engine/physics/SimpleColliders.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<BoxCollider> box;
const Registered<SphereCollider> sphere;
const Registered<CapsuleCollider> capsule;

// Moves the shape in, where an initializer list could only copy it.
std::vector<Shape> Only(Shape shape) {
    std::vector<Shape> shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("size", size);
}

void BoxCollider::SetBox(Vec3 newCenter, Vec3 newSize) {
    center = newCenter;
    size = newSize;
    Invalidate();
}

std::vector<Shape> BoxCollider::BuildShapes(Vec3 scale) const {
    return Only(Shape::Box(center * scale, size * scale));
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Invalidate();
}

std::vector<Shape> SphereCollider::BuildShapes(Vec3 scale) const {
    // Absolute values keep a mirrored scale from giving a negative radius. Radius 0.5 at scale
    // (-2, 1, 1) becomes 1, while the centre keeps the sign.
    const Vec3 size = glm::abs(scale);
    return Only(Shape::Sphere(center * scale, radius * std::max({size.x, size.y, size.z})));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

std::vector<Shape> CapsuleCollider::BuildShapes(Vec3 scale) const {
    // At scale (1, 3, 2) the default radius 0.5 becomes 1 and the height 2 becomes 6.
    const Vec3 size = glm::abs(scale);
    return Only(Shape::Capsule(center * scale, radius * std::max(size.x, size.z), height * size.y));
}

}  // namespace Engine
