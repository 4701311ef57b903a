#include "game/ui/battle/hud/ScreenPlacement.h"

#include "engine/input/Screen.h"
#include "game/framework/utility/MathExt.h"

namespace Quorval {
namespace {

/// The share of the screen that markers keep between themselves and its edges.
constexpr float Margin = 0.05f;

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
    const auto keepInside = [&](float share) {
        if (behind) return share <= 0.5f ? Margin : 1 - Margin;
        return Clamp(share, Margin, 1 - Margin);
    };
    const Vec2 kept{keepInside(seen.x), keepInside(seen.y)};
    return {kept * Screen::Size(), !behind && Rect{Vec2{0}, Vec2{1}}.Contains(seen), kept != seen};
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
