#pragma once

#include <gtest/gtest.h>

#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/effects/ManagerFX.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"
#include "tests/driver/Gunnery.h"
#include "tests/scenarios/BattleScenes.h"

namespace Quorval::Battle {

/// Two places on a level stretch of the canyon's road, thirty metres apart.
inline const Vec2 FiringPoint{0, -178};
inline const Vec2 TargetPoint{0, -148};

inline int HitPointsOf(IBattleTank& tank) {
    return tank.DamageHandler().HitPoints();
}
inline int LossOf(IBattleTank& tank) {
    return tank.DamageHandler().startHitPoints - HitPointsOf(tank);
}
inline bool IsShowing(EffectTypes effect) {
    return ManagerFX::CountPlaying(effect) > 0;
}

/// For the master: takes bots and pickups away from that stretch, and holds the zone still.
inline void ClearRange() {
    for (float x = -60; IBattleTank * bot : BotTanks()) {
        if (bot->TankObject().Position().z < -60) Place(*bot, {x += 12, 120});
    }
    ClearPickups();
    Zone().StopRoutines();
}

/// Gives a tank that this client runs 150 armour points, as a pickup does.
inline void GiveArmor(IBattleTank& tank) {
    const PlayerGameInfoPtr info = tank.DamageHandler().GetPlayerGameInfo();
    info->gearBelt[GearTypes::Armor] = 150;
    Mode().SyncGameInfo(info);
    App::Notify(NotificationType::UpdateGearBelt, info, GearTypes::Armor, ItemRarity::Uncommon);
}

/// A battle in which the player faces one idle bot.
class FiringRange : public testing::Test {
protected:
    FiringRange() {
        Enter(game, Arena::Canyon, Bots::Idle);
        ClearRange();
        Place(OurTank(), FiringPoint);
        target = BotTanks().front();
        SetTarget(TargetPoint, 90);
    }

    /// Makes the target whole, stands it there and lays the gun on it.
    void SetTarget(Vec2 where, float heading) {
        target->DamageHandler().SetHitPoints(target->DamageHandler().startHitPoints);
        Place(*target, where, heading);
        game.Wait(1);
        AimAt(game, *target);
    }

    void Await(const std::function<bool()>& condition, std::string_view what) { game.WaitFor(condition, 40, what); }

    /// What one shot takes from the target; never a critical one.
    int Shoot() {
        const int before = HitPointsOf(*target);
        Fire(game);
        const Object* shell = game.Find("StandardShell");
        const bool critical = ShotSpawnData::Deserialize(Ref(shell)->Require<NetView>().SpawnData())->isCritical;
        game.UntilGone("StandardShell");
        const int loss = before - HitPointsOf(*target);
        target->DamageHandler().SetHitPoints(before);
        return critical ? Shoot() : loss;
    }

    Driver game{{.returningPlayer = true}};
    Ref<IBattleTank> target;
};

}  // namespace Quorval::Battle
