#include "game/ui/battle/hud/ScreenPlacement.h"

#include "engine/input/Screen.h"
#include "game/framework/utility/MathExt.h"

namespace Quorval {
namespace {

/// The shares of the screen's width and height that markers keep from its edges. The corners and the edges hold the
/// map, the buttons and the feed, and a marker kept out of them still leaves the middle clear.
constexpr Vec2 Margin{0.2f, 0.3f};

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
    // Something behind goes to the side that it lies on, never into a corner.
    const float x = behind ? (seen.x <= 0.5f ? Margin.x : 1 - Margin.x) : Clamp(seen.x, Margin.x, 1 - Margin.x);
    const Vec2 kept{x, Clamp(seen.y, Margin.y, 1 - Margin.y)};
    return {kept * Screen::Size(), !behind && Rect{Vec2{0}, Vec2{1}}.Contains(seen), kept != seen};
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
