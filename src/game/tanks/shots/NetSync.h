#pragma once

#include <deque>

#include "game/framework/network/NetBehaviour.h"
#include "game/tanks/AxisSources.h"

namespace Quorval {

/// Streams the pose of a projectile that does not simply fly straight. The other copies are shown two records in the
/// past, and go on by themselves for up to two seconds when the records run out.
///
/// A record holds the assigned coordinates, the assigned Euler angles, the teleport flag and, with `isSyncVelocity`,
/// `velocity`.
class NetSync : public NetBehaviour, public IStateStream {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void WriteState(Net::Array& record) override;
    void ReadState(StateReader& record) override;

    /// The other copies jump to the next record.
    void TeleportActivate() { _isTeleport = true; }

private:
    struct MovementHistoryEntry {
        Vec3 position{0};
        Vec3 rotation{0};
        /// The game time at which it arrived.
        double timestamp = 0;
    };

    void AddNewSnapshot(Vec3 newPosition, Vec3 newRotation);
    void Interpolate(const MovementHistoryEntry& left, const MovementHistoryEntry& right, double time);
    void Extrapolate();
    void Move();

    AxisSources position{AxisSources::Quantity::Position};
    AxisSources rotation{AxisSources::Quantity::Rotation};
    bool isSyncVelocity = false;
    float velocity = 0;
    bool isSnapToGroundDuringExtrapolation = false;

    bool _isTeleport = false;
    /// Oldest first. It starts with the pose in which the copy was made.
    std::deque<MovementHistoryEntry> _movementHistory;
    /// The velocity between the two states last blended.
    Vec3 _deltaPos{0};
    float _extrapolateTime = 0;
    Vec3 _calculatedTargetPosition{0};
};

}  // namespace Quorval
