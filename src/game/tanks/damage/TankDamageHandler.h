#pragma once

#include <memory>

#include "game/battle/IBattleTank.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/PickupTypes.h"
#include "game/tanks/damage/BaseDamageHandler.h"
#include "game/tanks/damage/HitAllowance.h"

namespace Quorval {

class BattleZone;
class PathTankController;
struct PlayerGameInfo;
struct TankSpawnData;

/// The health of a tank: armoured zones, armour points from gear, the safe zone's toll, credit for the kill, and the
/// wreck with its dropped gear.
///
/// It sends `TankCreated` (object), `KillMessage` (the killer's and the victim's game info ids), `EnemyTankDestroyed`
/// (team, upgrade id, whether the local player killed it) and `PlayerTankDestroyed` (team, upgrade id).
class TankDamageHandler : public BaseDamageHandler, public IBattleTank {
public:
    /// The tank with that view, if there is one.
    static PathTankController* TankOf(int viewId);

    void OnUpdate() override;

    /// The owner's record in the match; null until that is known here.
    const std::shared_ptr<PlayerGameInfo>& GetPlayerGameInfo() const;
    /// They absorb damage ahead of the hit points, and live in that record.
    int ArmorPoints() const;
    int MaxArmorPoints() const;
    void SetArmorPoints(int value);

    Object& TankObject() const override { return Self(); }
    TankDamageHandler& DamageHandler() override { return *this; }
    int Team() const override;
    int PlayerGameInfoId() const override;
    bool IsAlive() const override { return !IsDead(); }
    bool IsHurt() const override { return hitPoints < startHitPoints; }
    bool HasLostArmor() const override { return ArmorPoints() < MaxArmorPoints(); }
    Vec2 TurretPose() const override;
    void SetPointCapturing(bool capturing) override;
    void Repair(int amount) override;
    void SwapFor(int idTankUpgrade) override;
    std::optional<int> SwapTarget() const override;

    /// The tank level that replaces this one after a swap; otherwise 0.
    int autoReinitIdTankUpgrade = 0;
    int tankUpgradeId = 0;

protected:
    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    virtual int FullHitPoints(const TankSpawnData& data) const;
    void Die() override;
    void OnDeathInherited() override;

private:
    void Init() override;
    int PreDamage(int damage) override;
    bool TakesHitFrom(const DamageParams& packet, int senderId) override;
    void SendHealthTo(Recipient asker) override;
    void OnCustomDestroy() override;

    void ApplyArmorRPC(int newArmorPoints, int source, int deltaArmorPoints);
    void OnUpdateGearBelt(std::shared_ptr<PlayerGameInfo> info, GearTypes gearType, ItemRarity rarity);
    void AddWheelZones();
    Routine SufferOutside(Ref<BattleZone> battleZone);

    /// The kill and the assists, which the owner gives.
    void GiveCredit();
    /// Counts one for the player whose tank has that view. Nobody earns anything by their own death.
    void Credit(int viewId, int PlayerGameInfo::*counter);
    void AddAssistCount();
    void SendKillMessage();
    void AnnounceDestruction();
    void SpawnPickupUpgrades();

    Ref<PathTankController> tank;
    HitAllowance hitAllowance;
    mutable std::shared_ptr<PlayerGameInfo> playerGameInfo;
    bool registered = false;
    bool isSelfDestroy = false;
};

}  // namespace Quorval
