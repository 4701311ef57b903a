#include "game/ui/battle/hud/ScreenPlacement.h"

#include <algorithm>
#include <optional>

#include "engine/input/Screen.h"
#include "game/framework/utility/MathExt.h"

namespace Quorval {
namespace {

/// Within the margins.
float KeepInside(float seen) {
    return std::clamp(seen, MarkerEdgeShare, 1 - MarkerEdgeShare);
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

Pinned PinToMargins(Vec2 seen, bool behind) {
    constexpr float low = MarkerEdgeShare, high = 1 - MarkerEdgeShare;
    const auto pin = [&](float at, bool pastHigh) -> std::optional<float> {
        if (at < low || (behind && at <= 0.5f)) return low;
        if (pastHigh || behind) return high;
        return std::nullopt;
    };
    const std::optional<float> x = pin(seen.x, seen.x >= high);
    const std::optional<float> y = pin(seen.y, seen.y > high);
    return {{x.value_or(seen.x), y.value_or(seen.y)}, x || y};
}

ScreenMark PinOnScreen(Vec3 position, const Camera& camera) {
    const Seen seen = See(position, camera);
    const Pinned pinned = PinToMargins(seen.point, seen.behind);
    return {pinned.point * Screen::Size(), seen.inView, pinned.atEdge};
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
