#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "game/data/types/TankTypes.h"
#include "game/framework/core/DINetBehaviour.h"
#include "game/tanks/damage/DamageParams.h"
#include "game/tanks/shots/ShotSpawnData.h"

namespace Quorval {

class BaseDamageZone;
class PathTankController;

/// A projectile that flies straight and explodes on what it meets, or where its time runs out. The client that fired
/// it finds the hit and deals the damage; the other copies only show it.
///
/// A hit sends `DamageTarget` with the shooter's object, the target's, the amount, the point, whether it was critical
/// and, for a direct hit, whether the distance weakened it.
class BaseBulletMotor : public DINetBehaviour {
public:
    /// The life of a projectile whose template and shot say nothing else.
    static constexpr float DefaultLifeTime = 10;

    /// A direct hit's damage against a tank of that type, raised by the shooter's skills; none are a shooter gone.
    static int DamageAgainst(int damage, const PathTankController* shooter, TankTypes target);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    /// False when the ability data do not fit this kind of projectile.
    virtual bool ReadAbilityData(const Net::Array& /*values*/) { return true; }

    // These run only on the owner's client.
    virtual void UpdateBeforeMove() {}
    virtual void CheckForTarget();
    /// At `_hitPosition`. It must see to the projectile's removal.
    virtual void Explose();
    /// After a direct hit on a tank, with what that was worth.
    virtual void OnDamagedTarget(PathTankController& /*target*/, int /*damage*/) {}

    /// Hurts a zone with no regard to skills or distance, and reports it.
    void Strike(BaseDamageZone& zone, int damage, Vec3 point) const;
    void ShowExplosion(Vec3 point, const BaseDamageZone* zone) const;
    /// Counts an explosion. When another is due it follows in a second, and the result is true.
    bool ExploseAgain();
    void DestroyForAll() const;

    /// Whether the object is part of a tank of the shooter's team.
    bool IsFriendly(const Object& part) const;
    /// The way ahead, as far as the longest frame could carry the projectile.
    Ray Course() const { return {Self().Position(), Self().Forward()}; }
    float Reach() const;
    static std::vector<CastHit> Around(Vec3 center, float radius);

    ShotSpawnData shot;
    float lifeTime = DefaultLifeTime;
    Vec3 _hitPosition{0};
    /// The time to the hit, once one is found.
    std::optional<float> _exploseTimer;

private:
    void OnNetworkInstantiate() override;
    void Fly();
    void Detonate();
    void HitDirectly(BaseDamageZone& zone);
    int AdjustForTank(int damage, const PathTankController& target) const;
    DamageParams Packet(int damage) const;
    PathTankController* Shooter() const;
    Routine DestroyWithDelay();

    bool useExploseCount = false;

    bool _explosed = false;
    /// Another player's copy that a state stream places.
    bool isStreamed = false;
    float _startLifeTime = 0;
    Vec3 _startPosition{0};
    Ref<BaseDamageZone> _targetDamageZone;
};

}  // namespace Quorval
