#include "game/ui/battle/hud/ScreenPlacement.h"

#include "game/framework/utility/MathExt.h"

namespace Quorval {

Vec3 CalculateWorldPosition(Vec3 position, const Camera& camera) {
    const Vec3 forward = camera.Self().Forward();
    const float depth = glm::dot(forward, position - camera.Self().Position());
    return depth > 0 ? position : position - 1.5f * depth * forward;
}

Vec3 ArrowRotation(float heading, const Camera& camera) {
    return {0, 0, camera.Self().Euler().y - heading};
}

Vec3 ArrowRotation(Vec3 target, const Camera& camera) {
    return ArrowRotation(MathExt::CalculateHorizontalAngle(camera.Self().Position(), target), camera);
}

}  // namespace Quorval
