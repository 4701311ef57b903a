#pragma once

#include <memory>
#include <optional>

#include "game/data/types/TankTypes.h"
#include "game/tanks/TankSpawnData.h"
#include "game/tanks/chassis/Brask_TankController.h"
#include "game/tanks/chassis/EffectTimers.h"

namespace Quorval {

class IGameService;
class PathController;
struct PlayerGameInfo;

/// The chassis of every battle tank: it takes its figures from the tank's level and skills, knows whose tank it is,
/// can be stunned and set on fire, and can follow a path.
class PathTankController : public Brask_TankController {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    /// Stuns the tank on every client: it brakes, but can still fire. Does nothing for a time of 0.
    void AddBlockController(float time, bool useEffect, EffectTypes effectType);
    /// Deals `damage` once a second, in the name of the tank with the view `ownerViewId`.
    void AddDamageOverTime(int time, int damage, EffectTypes effectType, int ownerViewId);
    /// The seconds left of the longest stun, and of the longest burn.
    float BlockController() const { return blockController; }
    float DamageOverTimeController() const { return damageOverTimeController; }

    bool PointCapturing() const { return pointCapturing; }
    /// Tells the other players of a change.
    void SetPointCapturing(bool value);

    float GetSpeedMul() const override;
    float ActualSpeed() const { return std::abs(actualSpeed); }

    bool CanMoveForward() const { return canMoveForward; }
    bool CanMoveBackward() const { return canMoveBackward; }
    bool InvertDirection() const { return invertDirection; }
    Object* NextPathPoint() const { return nextPathPoint.Get(); }
    Object* PrevPathPoint() const { return prevPathPoint.Get(); }
    /// Turns round on the spot, to travel the path the other way. Does nothing without a path.
    virtual void ChangeDirection();

    /// Nothing for a tank that was placed in a scene.
    std::optional<TankSpawnData> spawnData;
    int team = -1;
    int playerGameInfoId = 0;
    /// The owner's record in the match; empty until that is known here.
    std::shared_ptr<PlayerGameInfo> playerGameInfo;
    TankTypes tankType = TankTypes::MBT;

protected:
    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void Inputs() override;

    /// Called once the battle's game mode exists and `SetUpDelay` seconds more have passed.
    virtual void InitPathController();
    virtual float SetUpDelay() const { return 0; }
    virtual Routine RotateTank();

    /// Starts along `pathController` from its first point.
    void BeginPath();
    bool HasPath() const { return pathController && nextPathPoint && prevPathPoint; }
    /// How far along the path the tank is, judged by a point ahead of it or behind it.
    float CalcProgressToNextPoint(const Object* point) const;
    float CalcProgressToPrevPoint(const Object* point) const;
    /// Steers along the path, whichever way the tank is rolling.
    void FollowPath();
    void BrakeAtPathEnd();

    Inject<IGameService> _gameService{this};
    Ref<PathController> pathController;
    /// The point on the path that the tank steers for.
    Vec3 _targetSmoothPosition{0};
    /// Positive forward.
    float actualSpeed = 0;
    float backwardSpeedPercent = 1;
    bool canMoveForward = false;
    bool canMoveBackward = false;
    bool changingDirection = false;

private:
    void ApplySpawnData(const TankSpawnData& data);
    Routine SetUpWhenBattleExists();
    Routine FindPlayerGameInfo();

    void SyncPointCapturingStateRPC(bool value) { pointCapturing = value; }
    void AddBlockControllerRPC(float time, bool useEffect, EffectTypes type);
    void AddDamageOverTimeRPC(int time, int damage, EffectTypes type, int ownerViewId);
    bool ShowEnemyState(std::string_view icon, float seconds);
    void DealTick(const EffectTimer& burn);

    void UpdateMovingForward();
    void UpdateMovingBackward();
    float LookAhead(bool ahead);
    void SteerToward(float heading);
    void UpdateAvailableDirections();
    void AdvancePathPoints();
    bool HasReached(const Object& point, const Object& from, const Object& onward) const;
    Object* PointBeyond(Object* point, bool ahead) const;

    /// A half turn takes 180 / this seconds.
    float changeDirectionSpeed = 45;
    std::optional<float> changingDirectionTime;
    bool invertDirection = false;
    Ref<Object> firstPathPoint;
    Ref<Object> lastPathPoint;
    Ref<Object> nextPathPoint;
    Ref<Object> prevPathPoint;

    float blockController = 0;
    float damageOverTimeController = 0;
    EffectTimers blockControllerEffects;
    EffectTimers damageOverTimeControllerEffects;
    bool pointCapturing = false;
};

}  // namespace Quorval
