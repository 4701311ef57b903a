#include "game/ui/battle/hud/ScreenPlacement.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "game/framework/utility/MathExt.h"

namespace Quorval {
namespace {

/// Within the margins.
float KeepInside(float seen) {
    return std::clamp(seen, MarkerEdgeShare, 1 - MarkerEdgeShare);
}

/// Within the margins, and right at them for something behind the camera, on the side of the screen that it
/// projects to.
float PinInside(float seen, bool behind) {
    if (seen < MarkerEdgeShare || (behind && seen <= 0.5f)) return MarkerEdgeShare;
    if (seen > 1 - MarkerEdgeShare || behind) return 1 - MarkerEdgeShare;
    return seen;
}

/// A point beside or behind the camera is mirrored to half its depth in front, where it projects to the side that it
/// lies on.
Vec3 CalculateWorldPosition(Vec3 position, const Camera& camera) {
    const Vec3 forward = camera.Self().Forward();
    const float depth = glm::dot(forward, position - camera.Self().Position());
    return depth > 0 ? position : position - 1.5f * depth * forward;
}

/// Where the point goes before it is kept inside, and whether it is in view: on the screen and in front of the camera,
/// since the mirror image of something behind may well project onto the screen.
struct Seen {
    Vec2 point;
    bool behind;
    bool inView;
};

Seen See(Vec3 position, const Camera& camera) {
    const bool behind = camera.WorldToViewport(position).z < 0;
    const Vec3 seen = camera.WorldToViewport(CalculateWorldPosition(position, camera));
    const bool onScreen = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    return {Vec2{seen}, behind, !behind && onScreen};
}

}  // namespace

ScreenMark MarkOnScreen(Vec3 position, const Camera& camera) {
    const Seen seen = See(position, camera);
    const Vec2 kept{KeepInside(seen.point.x), KeepInside(seen.point.y)};
    return {kept * Screen::Size(), seen.inView, kept != seen.point};
}

ScreenMark PinOnScreen(Vec3 position, const Camera& camera) {
    const Seen seen = See(position, camera);
    const Vec2 kept{PinInside(seen.point.x, seen.behind), PinInside(seen.point.y, seen.behind)};
    return {kept * Screen::Size(), seen.inView, kept != seen.point};
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
