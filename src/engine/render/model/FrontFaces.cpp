#include "engine/render/model/FrontFaces.h"

namespace Engine {

namespace {

/// A second list of triangles costs a little memory and an upload; below this share left out it is not worth it.
constexpr float LeastShareLeftOut = 0.1f;
/// The eye may move this share of its distance, and no less than the least, before the choice is made again.
constexpr float MarginShare = 0.05f;
constexpr float LeastMargin = 2;

}  // namespace

float FacingMargin(const Bounds& bounds, Vec3 eye) {
    return std::max(LeastMargin, bounds.DistanceTo(eye) * MarginShare);
}

FrontFaces::FrontFaces(MeshPtr mesh) : _mesh(std::move(mesh)) {
    const auto& indices = _mesh->indices;
    _planes.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = _mesh->vertices[indices[i]].position;
        const Vec3 b = _mesh->vertices[indices[i + 1]].position;
        const Vec3 c = _mesh->vertices[indices[i + 2]].position;
        const Vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle without area has no back; it is kept, as the graphics card would draw it.
        if (length <= 0) {
            _planes.emplace_back(0, 0, 0, -1);
        } else {
            _planes.emplace_back(normal / length, glm::dot(normal / length, a));
        }
    }
}

const MeshPtr& FrontFaces::Facing(Vec3 eye, float margin) {
    if (_margin >= 0 && glm::distance(eye, _eye) <= _margin) return _facing;
    _eye = eye;
    _margin = margin;

    auto facing = std::make_shared<Mesh>();
    facing->bounds = _mesh->bounds;
    const auto& indices = _mesh->indices;
    for (std::size_t triangle = 0; triangle < _planes.size(); ++triangle) {
        const Vec4& plane = _planes[triangle];
        // Every eye within the margin is in front of the plane, or behind it by less than the margin.
        if (glm::dot(Vec3(plane), eye) - plane.w > -margin) {
            facing->indices.insert(facing->indices.end(), indices.begin() + std::ptrdiff_t(triangle * 3),
                                   indices.begin() + std::ptrdiff_t(triangle * 3 + 3));
        }
    }
    const bool worthIt = float(facing->indices.size()) < float(indices.size()) * (1 - LeastShareLeftOut);
    _facing = worthIt ? std::move(facing) : nullptr;
    return _facing;
}

}  // namespace Engine
