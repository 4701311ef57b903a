/*
 * Holds the mathematics of a point of view: its matrix, the height it spans, and tests of boxes
 * against it. The projections give a clip depth from -w to w, and the planes that `Frustum` draws
 * from the matrix rely on that.
 */
#include "engine/render/frame/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {

// A point is inside if -w <= x <= w, and likewise for y and z. Both halves of that are plane
// equations made of matrix rows, hence the transpose. The planes are not normalised, which is
// enough for the signs that `Touches` tests.
Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return !bounds.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal. A box outside near an edge of the
        // view may still pass, but one that reaches into it is not rejected.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Mat4 View::WorldToClip() const {
    const float half = orthographicHeight / 2;
    const Mat4 projection = half > 0 ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearPlane, farPlane)
                                     : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    // Moves the eye to the origin first and then undoes its rotation; for a unit quaternion the
    // conjugate is the inverse.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

bool View::Crowds(const Bounds& bounds) const {
    // Also protects the division below.
    if (propClearance <= 0) return false;
    // Points along the line close enough together that a box between two of them is still met.
    const int steps = CeilToInt(glm::length(propClearLine) / (propClearance / 2));
    for (int step = 0; step <= steps; ++step) {
        // A line of no length gives 0 steps, and the eye alone is tested.
        const Vec3 point = position + propClearLine * (steps ? float(step) / float(steps) : 0.0f);
        if (bounds.DistanceTo(point) <= propClearance) return true;
    }
    return false;
}

float View::HeightAt(float distance) const {
    return orthographicHeight > 0 ? orthographicHeight : 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
}

void View::LookAt(Vec3 target) {
    const Vec3 forward = glm::normalize(target - position);
    // Looking almost straight up or down, the y axis cannot serve as up, so z takes its place. The
    // target must differ from the position, or there is no direction to normalise.
    rotation = glm::quatLookAtLH(forward, std::abs(forward.y) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
}

}  // namespace Engine
