#include "game/ui/battle/hud/ScreenPlacement.h"

#include "engine/input/Screen.h"
#include "game/framework/utility/MathExt.h"

namespace Quorval {
namespace {

/// Within the margins; something behind the camera goes right to the edges, on the side of the screen that it
/// projects to.
float KeepInside(float seen, bool behind) {
    if (seen < MarkerEdgeShare || (behind && seen <= 0.5f)) return MarkerEdgeShare;
    if (seen > 1 - MarkerEdgeShare || behind) return 1 - MarkerEdgeShare;
    return seen;
}

/// A point behind the camera is mirrored to half its depth in front, where it projects to the side that it lies on.
Vec3 CalculateWorldPosition(Vec3 position, const Camera& camera) {
    const Vec3 forward = camera.Self().Forward();
    const float depth = glm::dot(forward, position - camera.Self().Position());
    return depth > 0 ? position : position - 1.5f * depth * forward;
}

}  // namespace

ScreenMark MarkOnScreen(Vec3 position, const Camera& camera) {
    const bool behind = camera.WorldToViewport(position).z < 0;
    const Vec2 seen = camera.WorldToViewport(CalculateWorldPosition(position, camera));
    const Vec2 kept{KeepInside(seen.x, behind), KeepInside(seen.y, behind)};
    const bool inView = !behind && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    return {kept * Screen::Size(), inView, kept != seen};
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
