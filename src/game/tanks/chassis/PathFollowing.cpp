// The part of PathTankController that travels along a path. "Ahead" is where the tank's nose points, which on an
// inverted path is toward the path's start.

#include "engine/core/Clock.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/utility/MathExt.h"
#include "game/tanks/chassis/PathController.h"
#include "game/tanks/chassis/PathTankController.h"

namespace Quorval {
namespace {

constexpr float _maxDistanceToPoint = 3;
/// The tank steers for a point this far along the path, and one metre more for each `_speedFactor` km/h.
constexpr float _maxPathOffset = 5;
constexpr float _speedFactor = 7;
constexpr float _maxDeltaAngleForGasReduce = 5;
constexpr float _maxDeltaAngleForSteer = 10;
constexpr float _minSqrDistanceForCalcAngle = 0.1f;
constexpr float FirstLookAhead = 7;
constexpr float SecondsBetweenTurns = 1;

/// A path's heights only roughly follow the ground, so they are left out.
float GroundDistance(const Object& a, const Object& b) {
    return glm::length(Flat(a.Position() - b.Position()));
}

}  // namespace

void PathTankController::BeginPath() {
    prevPathPoint = firstPathPoint = pathController->GetFirstPoint();
    lastPathPoint = pathController->GetLastPoint();
    nextPathPoint = pathController->GetNextPoint(firstPathPoint.Get());
    invertDirection = false;
    canMoveForward = HasPath();
    actualSpeed = 1;
    _targetSmoothPosition =
        pathController->GetPositionByPath(CalcProgressToNextPoint(nextPathPoint.Get()) + FirstLookAhead);
}

float PathTankController::CalcProgressToNextPoint(const Object* point) const {
    return point ? std::max(pathController->LengthTo(*point) - GroundDistance(Self(), *point), 0.f) : 0;
}

float PathTankController::CalcProgressToPrevPoint(const Object* point) const {
    return point ? pathController->LengthTo(*point) + GroundDistance(Self(), *point) : 0;
}

void PathTankController::FollowPath() {
    if (speed <= 0 || !HasPath()) return;
    if (actualSpeed > 0) {
        UpdateMovingForward();
    } else if (actualSpeed < 0) {
        UpdateMovingBackward();
    }
}

void PathTankController::BrakeAtPathEnd() {
    if ((gasInput > 0 && !canMoveForward) || (gasInput < 0 && !canMoveBackward)) SetInputs(0, 1, 0);
}

void PathTankController::UpdateMovingForward() {
    if (canMoveForward) {
        SteerToward(LookAhead(true));
    } else {
        actualSpeed = -1;
    }
}

void PathTankController::UpdateMovingBackward() {
    if (canMoveBackward) {
        SteerToward(LookAhead(false));
    } else {
        actualSpeed = 1;
    }
}

/// Moves the point to steer for, and gives the heading that takes the tank there nose first or tail first.
float PathTankController::LookAhead(bool ahead) {
    const Object* point = (ahead ? nextPathPoint : prevPathPoint).Get();
    const float reach = speed / _speedFactor + _maxPathOffset;
    const bool towardEnd = ahead != invertDirection;
    _targetSmoothPosition = pathController->GetPositionByPath(towardEnd ? CalcProgressToNextPoint(point) + reach
                                                                        : CalcProgressToPrevPoint(point) - reach);
    const Vec3 way = Flat(_targetSmoothPosition - Self().Position());
    if (glm::dot(way, way) < _minSqrDistanceForCalcAngle) return Self().LocalEuler().y + (towardEnd ? 0 : 180);
    return MathExt::CalculateHorizontalAngle(Self().Position(), _targetSmoothPosition) + (ahead ? 0 : 180);
}

void PathTankController::SteerToward(float heading) {
    const float delta = DeltaAngle(Self().Euler().y, heading);
    steerInput = 0;
    if (std::abs(delta) < 1) return;
    steerInput = Clamp(delta / _maxDeltaAngleForSteer, -1, 1);
    gasInput = std::min(gasInput, std::max(1 - std::abs(delta) / _maxDeltaAngleForGasReduce, 0.1f));
}

/// On an end segment the way is open until the tank has gone past that end.
void PathTankController::UpdateAvailableDirections() {
    canMoveForward = nextPathPoint != (invertDirection ? firstPathPoint : lastPathPoint);
    canMoveBackward = prevPathPoint != (invertDirection ? lastPathPoint : firstPathPoint);
    if (canMoveForward && canMoveBackward) return;

    const Vec3 toNext = Flat(nextPathPoint->Position() - Self().Position());
    const Vec3 toPrev = Flat(prevPathPoint->Position() - Self().Position());
    const bool between = glm::dot(toNext, toPrev) < 0;
    canMoveForward |= between || glm::length(toNext) > glm::length(toPrev);
    canMoveBackward |= between || glm::length(toNext) < glm::length(toPrev);
}

void PathTankController::AdvancePathPoints() {
    if (actualSpeed == 0) return;
    const bool ahead = actualSpeed > 0;
    Ref<Object>& coming = ahead ? nextPathPoint : prevPathPoint;
    Ref<Object>& passed = ahead ? prevPathPoint : nextPathPoint;
    Object* onward = PointBeyond(coming.Get(), ahead);
    if (onward && coming != onward && HasReached(*coming, *passed, *onward)) passed = std::exchange(coming, onward);
}

/// A tank that cuts a corner or is pushed aside never comes near the point, and would circle it for ever. So crossing
/// the line that halves the corner counts too.
bool PathTankController::HasReached(const Object& point, const Object& from, const Object& onward) const {
    const Vec3 through =
        Normalized(Flat(point.Position() - from.Position())) + Normalized(Flat(onward.Position() - point.Position()));
    return GroundDistance(Self(), point) <= _maxDistanceToPoint ||
           glm::dot(Self().Position() - point.Position(), through) > 0;
}

Object* PathTankController::PointBeyond(Object* point, bool ahead) const {
    return ahead != invertDirection ? pathController->GetNextPoint(point) : pathController->GetPrevPoint(point);
}

void PathTankController::ChangeDirection() {
    const bool justTurned = changingDirectionTime && Clock::Time() - *changingDirectionTime < SecondsBetweenTurns;
    if (!HasPath() || changingDirection || justTurned) return;
    changingDirection = true;
    std::swap(nextPathPoint, prevPathPoint);
    invertDirection = !invertDirection;
    Run(RotateTank());
}

Routine PathTankController::RotateTank() {
    float target = LookAhead(true);
    rigid->SetVelocity(Vec3{0});
    rigid->SetAngularVelocity(Vec3{0});
    co_await NextFrame();

    const Vec3 position = Self().Position();
    const float start = Self().LocalEuler().y;
    if (std::abs(DeltaAngle(start, target)) < 45) target = start + 180;
    // The turret needs no help: the gun holds it against any turn of the hull.
    for (float progress = 0, left; std::abs(left = DeltaAngle(Self().LocalEuler().y, target)) > 1 && progress < 1;) {
        const bool far = std::abs(left) > 5;
        SetInputs(far ? 0.1f : 0, -1, far ? Sign(left) : 0);
        progress += Clock::Delta() * changeDirectionSpeed / 180;
        const Vec3 angles = Self().LocalEuler();
        Self().SetLocalEuler({angles.x, LerpAngle(start, target, progress), angles.z});
        Self().SetPosition(position);
        const float yaw = Self().LocalEuler().y;
        co_await NextFrame();
        // Whatever the tracks have added meanwhile is taken back, so that the turn keeps its own pace.
        Self().SetLocalEuler({Self().LocalEuler().x, yaw, Self().LocalEuler().z});
    }
    SetInputs(0, -1, 0);
    changingDirection = false;
    changingDirectionTime = Clock::Time();
}

}  // namespace Quorval
