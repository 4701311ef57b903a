#pragma once

#include <deque>

#include "game/framework/network/IStateStream.h"
#include "game/framework/network/NetBehaviour.h"
#include "game/tanks/AxisSources.h"

namespace Quorval {

class PathTankController;

/// Streams a tank's pose from the copy that runs it. The other copies ease toward what arrived a moment ago.
///
/// A record holds, in this order: the position's x, y and z and the hull's three Euler angles, each only where its
/// object is assigned; barrel pitch; turret yaw; the teleport flag; `velocity`, with `isSyncVelocity`; and the speeds
/// of the left and right tracks.
class NetTankSync : public NetBehaviour, public IStateStream {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void WriteState(Net::Array& record) override;
    void ReadState(StateReader& record) override;

    /// The other copies jump to the next record.
    void TeleportActivate() { _isTeleport = true; }
    /// Gives barrel and turret the pose that the spawn data carries, if it does.
    void UpdateInitRotation();

    /// The weapon sets the first, which is what pitches; the second is the turret.
    Ref<Object> transformTowerRotationX;
    Ref<Object> transformTowerRotationY;

private:
    struct MovementState {
        Vec3 position{0};
        Vec3 rotation{0};
        /// Barrel pitch and turret yaw.
        Vec2 rotationTower{0};
        float averageWheelRotationLeft = 0;
        float averageWheelRotationRight = 0;
    };

    struct MovementHistoryEntry {
        MovementState movement;
        /// The game time at which it arrived.
        double timestamp = 0;
    };

    MovementState Capture() const;
    void PlaceHull(Vec3 position, Vec3 rotation);
    void PlaceTower(Vec2 angles);
    void FollowOwnership();
    void PickTarget();
    void EaseToTarget();

    AxisSources transformPosition{AxisSources::Quantity::Position};
    AxisSources transformRotation{AxisSources::Quantity::Rotation};
    bool isSyncVelocity = false;
    float velocity = 0;

    Ref<PathTankController> _pathTankController;
    bool _isTeleport = false;
    bool following = false;
    /// Oldest first.
    std::deque<MovementHistoryEntry> _movementHistory;
    /// Nothing until a record is due, and so long the copy stays as it is.
    std::optional<MovementState> _calculatedTarget;
};

}  // namespace Quorval
