/*
 * Sends the owner's pose as records and replays them smoothly on the other copies. `ReadState`
 * checks each record and stores it with its arrival time; `OnUpdate` then looks a little into the
 * past, blends the two records around that time, or extrapolates when there are none. Both ways
 * only set `_calculatedTargetPosition`, and `Move` brings the object to it. Rotation skips that
 * step and is set directly while blending.
 */
#include "game/tanks/shots/NetSync.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace Quorval {
namespace {

const Registered<NetSync> registered;

constexpr std::size_t HistoryLength = 8;
// At a state rate of 10 a second, copies are shown 0.2 s late, which usually leaves a newer record
// to blend toward.
constexpr double RecordsOfDelay = 2;
constexpr float LongestExtrapolation = 2;
constexpr float FarthestPosition = 100'000;

/// In metres: a gap smaller than these, or larger than the last, is closed at once.
constexpr float SmallGapSideways = 0.5f;
constexpr float SmallGapUpward = 2;
constexpr float LargeGap = 20;

}  // namespace

void NetSync::Describe(Fields& fields) {
    position.Describe(fields);
    rotation.Describe(fields);
    fields.Optional("isSyncVelocity", isSyncVelocity);
    fields.Optional("isSnapToGroundDuringExtrapolation", isSnapToGroundDuringExtrapolation);
}

void NetSync::OnCreate() {
    // The target starts at the present pose, so a copy holds its place until records arrive.
    _calculatedTargetPosition = position.Get();
    AddNewSnapshot(position.Get(), rotation.Get());
}

void NetSync::WriteState(Net::Array& record) {
    position.Write(record);
    rotation.Write(record);
    // Reading the flag clears it, so one call to `TeleportActivate` marks exactly one record.
    record.emplace_back(std::exchange(_isTeleport, false));
    if (isSyncVelocity) record.emplace_back(velocity);
}

void NetSync::ReadState(StateReader& record) {
    // The fields are read in the order in which `WriteState` adds them, and `isSyncVelocity` must
    // be the same on both sides. They go into locals first, so that a bad record changes nothing.
    const Vec3 newPosition = position.Read(record);
    const Vec3 newRotation = rotation.Read(record);
    const bool teleport = record.Next<bool>();
    const float newVelocity = isSyncVelocity ? record.Next<float>() : velocity;
    if (!record.IsWhole() || glm::length(newPosition) > FarthestPosition) {
        return Log::Warning("Dropped a malformed state for view {}", ViewId());
    }

    velocity = newVelocity;
    // Dropping the history keeps the jump from being blended as a fast slide, and a zero velocity
    // keeps the copy still until a second record gives a new pair.
    if (teleport) {
        position.Set(_calculatedTargetPosition = newPosition);
        rotation.Set(newRotation);
        _deltaPos = Vec3{0};
        _movementHistory.clear();
    }
    AddNewSnapshot(newPosition, newRotation);
}

void NetSync::AddNewSnapshot(Vec3 newPosition, Vec3 newRotation) {
    if (_movementHistory.size() == HistoryLength) _movementHistory.pop_front();
    _movementHistory.push_back({newPosition, newRotation, Clock::PreciseTime()});
}

void NetSync::OnUpdate() {
    if (IsMine()) return;
    const double time = Clock::PreciseTime() - RecordsOfDelay / Use<Network>().stateRate;
    // The two stamps differ even when records arrived together, as one of them is strictly later.
    const auto brackets = [time](const auto& left, const auto& right) {
        return left.timestamp <= time && time < right.timestamp;
    };
    // No pair fits when the time is past the newest record, and also when it is before the oldest.
    if (const auto left = std::ranges::adjacent_find(_movementHistory, brackets); left != _movementHistory.end()) {
        Interpolate(left[0], left[1], time);
    } else {
        Extrapolate();
    }
    Move();
}

void NetSync::Interpolate(const MovementHistoryEntry& left, const MovementHistoryEntry& right, double time) {
    const auto span = static_cast<float>(right.timestamp - left.timestamp);
    // For stamps 1.0 and 1.1 and a time of 1.025 the share is 0.25. If x goes from 0 to 4, the
    // target is 1 and the velocity 40 a second, which `Extrapolate` goes on with.
    const float share = static_cast<float>(time - left.timestamp) / span;
    _deltaPos = (right.position - left.position) / span;
    _extrapolateTime = 0;
    _calculatedTargetPosition = Lerp(left.position, right.position, share);
    // Blending quaternions turns from 350 to 10 degrees through 0, where blending the numbers
    // would swing through 180.
    rotation.Set(ToEuler(Slerp(FromEuler(left.rotation), FromEuler(right.rotation), share)));
}

void NetSync::Extrapolate() {
    // The allowance is renewed only by a successful blend; once it is spent, the target stays
    // where it is.
    if (_extrapolateTime >= LongestExtrapolation) return;
    _extrapolateTime += Clock::Delta();
    _calculatedTargetPosition += _deltaPos * Clock::Delta();
    if (!isSnapToGroundDuringExtrapolation) return;
    // The ray starts slightly above the object, so that one resting on the ground still finds it.
    // With no ground within reach, the extrapolated height stands.
    const auto ground = Physics::Raycast({Self().Position() + Axis::Up * 0.2f, -Axis::Up}, 5);
    if (ground) _calculatedTargetPosition.y = ground->point.y;
}

void NetSync::Move() {
    const Vec3 now = position.Get();
    const Vec3 goal = _calculatedTargetPosition;
    const float speed = glm::length(_deltaPos);
    const auto isEased = [](float gap, float small) { return gap >= small && gap <= LargeGap; };

    Vec3 next =
        isEased(glm::length(Flat(goal - now)), SmallGapSideways) ? MoveTowards(Flat(now), Flat(goal), speed) : goal;
    // Height is judged apart from the sideways gap: 1 is closed at once, while 3 is closed at the
    // blended speed.
    next.y =
        isEased(std::abs(goal.y - now.y), SmallGapUpward) ? MoveTowards(now.y, goal.y, speed * Clock::Delta()) : goal.y;
    position.Set(next);
}

}  // namespace Quorval
