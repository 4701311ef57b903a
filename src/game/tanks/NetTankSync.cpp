/*
 * Sends a tank's pose from its owner and replays it on the other copies with a short delay. On a
 * copy, arriving records enter a history, each update picks the one that is due as the target, and
 * the tank eases toward it. `following` tells the two roles apart and is brought in line with
 * ownership before a record is stored or a frame is processed.
 */
#include "game/tanks/NetTankSync.h"

#include "engine/core/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/PathTankController.h"

namespace Quorval {
namespace {

const Registered<NetTankSync> registered;

/// A copy runs this many records behind, so that a late one is not missed.
constexpr double RecordsOfDelay = 2;
constexpr float EaseRate = 1.5f;
/// In metres.
constexpr float JumpDistance = 20;
constexpr float FarthestPosition = 100'000;
constexpr std::size_t LongestHistory = 64;

void SetLocalAngle(const Ref<Object>& object, int axis, float degrees) {
    if (!object) return;
    Vec3 angles = object->LocalEuler();
    angles[axis] = degrees;
    object->SetLocalEuler(angles);
}

}  // namespace

void NetTankSync::Describe(Fields& fields) {
    transformPosition.Describe(fields);
    transformRotation.Describe(fields);
    fields.Optional("transformTowerRotationY", transformTowerRotationY);
    fields.Optional("isSyncVelocity", isSyncVelocity);
}

void NetTankSync::OnCreate() {
    _pathTankController = Self().Require<PathTankController>();
    // Makes a copy that is not ours kinematic at once, before its first update.
    FollowOwnership();
}

/// A bot changes hands with the master.
void NetTankSync::FollowOwnership() {
    // The two are opposites when up to date: an owner does not follow. Equal values mean that
    // ownership has changed, and the role is flipped.
    if (following != IsMine()) return;
    following = !following;
    Self().Require<RigidBody>().SetKinematic(following);
    // Records from the previous role must not steer the tank if it becomes a copy again.
    _movementHistory.clear();
    _calculatedTarget.reset();
}

void NetTankSync::UpdateInitRotation() {
    const auto& data = _pathTankController->spawnData;
    if (data && data->turretPose) PlaceTower(*data->turretPose);
}

NetTankSync::MovementState NetTankSync::Capture() const {
    MovementState state{transformPosition.Get(), transformRotation.Get()};
    if (transformTowerRotationX) state.rotationTower.x = transformTowerRotationX->LocalEuler().x;
    if (transformTowerRotationY) state.rotationTower.y = transformTowerRotationY->LocalEuler().y;
    state.averageWheelRotationLeft = _pathTankController->averageWheelColliderRPM_L;
    state.averageWheelRotationRight = _pathTankController->averageWheelColliderRPM_R;
    return state;
}

void NetTankSync::WriteState(Net::Array& record) {
    const MovementState state = Capture();
    transformPosition.Write(record);
    transformRotation.Write(record);
    // The exchange clears the flag as it is written, so one teleport marks exactly one record.
    record.insert(record.end(), {state.rotationTower.x, state.rotationTower.y, std::exchange(_isTeleport, false)});
    if (isSyncVelocity) record.emplace_back(velocity);
    record.insert(record.end(), {state.averageWheelRotationLeft, state.averageWheelRotationRight});
}

void NetTankSync::ReadState(StateReader& record) {
    // The braces matter: they guarantee evaluation from left to right, which the order of the
    // values in the record requires.
    MovementState state{
        transformPosition.Read(record), transformRotation.Read(record), {record.Next<float>(), record.Next<float>()}};
    const bool teleport = record.Next<bool>();
    // Held aside until the record has been checked. Without `isSyncVelocity` the sender writes no
    // such value, so none is consumed.
    const float newVelocity = isSyncVelocity ? record.Next<float>() : velocity;
    state.averageWheelRotationLeft = record.Next<float>();
    state.averageWheelRotationRight = record.Next<float>();
    if (!record.IsWhole() || glm::length(state.position) > FarthestPosition) {
        return Log::Warning("Dropped a malformed tank state for view {}", ViewId());
    }

    // Comes before the record is stored, because a change of role clears the history.
    FollowOwnership();
    velocity = newVelocity;
    if (teleport) {
        PlaceHull(state.position, state.rotation);
        // Older records would pull the tank back to where it was before the jump. Hull and target
        // move at once, while barrel and turret still ease.
        _movementHistory.clear();
        _calculatedTarget = state;
    }
    // At 64 entries the oldest makes room, which bounds the history even if no update empties it.
    if (_movementHistory.size() == LongestHistory) _movementHistory.pop_front();
    _movementHistory.push_back({state, Clock::PreciseTime()});
}

void NetTankSync::OnUpdate() {
    FollowOwnership();
    if (!following) return;
    PickTarget();
    if (_calculatedTarget) EaseToTarget();
}

/// Takes the first record that arrived after the moment being shown or, when none has, the newest.
void NetTankSync::PickTarget() {
    // At 10 records a second the copy shows the moment 0.2 s ago. At time 10.0 that is 9.8: of
    // records from 9.7, 9.85 and 9.9 the first is dropped and the second becomes the target.
    const double shownTime = Clock::PreciseTime() - RecordsOfDelay / Use<Network>().stateRate;
    while (_movementHistory.size() > 1 && _movementHistory.front().timestamp <= shownTime) _movementHistory.pop_front();
    // The last target stays in force when there is nothing newer.
    if (_movementHistory.empty()) return;
    _calculatedTarget = _movementHistory.front().movement;
    _pathTankController->targetAverageWheelColliderRPM_L = _calculatedTarget->averageWheelRotationLeft;
    _pathTankController->targetAverageWheelColliderRPM_R = _calculatedTarget->averageWheelRotationRight;
}

void NetTankSync::EaseToTarget() {
    const MovementState now = Capture();
    const MovementState& target = *_calculatedTarget;
    // A frame of 0.02 s covers 0.03 of the remaining way, so the tank nears its target without a
    // fixed arrival time.
    const float share = EaseRate * Clock::Delta();
    const bool far = glm::distance(now.position, target.position) > JumpDistance;
    // Beyond 20 metres the position jumps, but the rotation still eases. It goes through
    // quaternions, since mixing Euler angles one by one can turn the hull along a wrong path.
    PlaceHull(far ? target.position : Lerp(now.position, target.position, share),
              ToEuler(Slerp(FromEuler(now.rotation), FromEuler(target.rotation), share)));
    // Each angle is mixed as an angle, so that a step from 350 to 10 degrees need not run back
    // through 180.
    PlaceTower({LerpAngle(now.rotationTower.x, target.rotationTower.x, share),
                LerpAngle(now.rotationTower.y, target.rotationTower.y, share)});
}

void NetTankSync::PlaceHull(Vec3 position, Vec3 rotation) {
    transformPosition.Set(position);
    transformRotation.Set(rotation);
}

// Each object gets only its own axis and keeps its other local angles; one that is not assigned is
// skipped.
void NetTankSync::PlaceTower(Vec2 angles) {
    SetLocalAngle(transformTowerRotationX, 0, angles.x);
    SetLocalAngle(transformTowerRotationY, 1, angles.y);
}

}  // namespace Quorval
