/*
 * Aims a player's gun with two casts. The one along the camera's view finds the point to aim at,
 * and the one from the muzzle finds what the barrel is lined up with so far.
 * `GetRandomTargetPoint` scatters the shot around the second, so that a shot fired while the
 * turret is still swinging goes where the barrel points and not where the camera looks.
 */
#include "game/tanks/turret/PlayerPathTankGunController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/camera/Brask_MainCamera.h"

namespace Quorval {
namespace {

const Registered<PlayerPathTankGunController> registered;

Ray RayAlong(const Object& object) {
    return {object.Position(), object.Forward()};
}

}  // namespace

void PlayerPathTankGunController::onAppInitialized() {
    PathTankGunController::onAppInitialized();
    // On other players' tanks this makes `CanAim` false, which keeps the local controls off them.
    canControl = IsMine();
    if (IsMine()) CreateTargets("Located Target", "Directed Target");
}

void PlayerPathTankGunController::OnUpdate() {
    // The tank may be made before the arena that holds the camera.
    if (!tankCamera && IsMine()) tankCamera = Brask_MainCamera::Find();
}

float PlayerPathTankGunController::AimDistance(const Ray& ray, float length) const {
    // Counts on the hits coming nearest first. Those on this tank are passed over, or the camera
    // behind it would aim at its own hull.
    for (const CastHit& hit : Physics::RaycastAll(ray, length, ShotLayers)) {
        if (hit.body != &Self()) return hit.distance;
    }
    return length;
}

void PlayerPathTankGunController::UpdateTargets() {
    if (!barrelOut || !locatedTarget) return;
    // The camera needs no check here, because `OnLateUpdate` goes no further without one.
    const Ray view = RayAlong(tankCamera->cam->Self());
    locatedTarget->SetPosition(view.At(AimDistance(view, MaxRayCastDistance)));

    const Ray bore = RayAlong(*barrelOut);
    // The cast ends as far out as the aimed point, so with nothing in the way `directedDistance`
    // is exactly that distance.
    directedDistance = AimDistance(bore, glm::distance(bore.origin, locatedTarget->Position()));
    MoveDirectedTarget(bore.At(directedDistance), 10 * Clock::Delta());
}

void PlayerPathTankGunController::GetRandomTargetPoint() {
    if (!barrelOut || !directedTarget) return;
    const Ray bore = RayAlong(*barrelOut);
    const Vec3 center = directedTarget->Position();
    // The line of fire tilted by the spread marks the rim of the circle. With 2 degrees at a
    // distance of 100 and the center on the line, the radius is about 3.5; a `percent` of 50
    // halves it.
    const Vec3 edge = bore.origin + AngleAxis(SpreadAngle(), barrelOut->Right()) * bore.direction * directedDistance;
    const float percent = Random::Shared().Range(_gameSettings->CrosshairSpreading, _gameSettings->CrosshairDensity);
    const Vec2 offset = Random::Shared().InsideUnitCircle() * (glm::distance(center, edge) * percent / 100);

    // The circle stands across the line of fire; laid on the world's x and y, it would lose its width when aiming
    // east or west.
    const Ray onward{center + barrelOut->Right() * offset.x + barrelOut->Up() * offset.y, bore.direction};
    const auto hit = Physics::Raycast(onward, MaxRayCastDistance, ShotLayers);
    const Vec3 targetPoint = hit ? hit->point : onward.At(MaxRayCastDistance);
    const Vec3 way = Normalized(targetPoint - bore.origin);
    // A target point right at the muzzle gives no direction, so the shot then goes straight along
    // the barrel.
    dispatch(NotificationType::SetTargetSpreadRandomRotation, LookRotation(way == Vec3{0} ? bore.direction : way));
}

}  // namespace Quorval
