/*
 * Puts our tank before a target on a firing range and follows shots from the gun to the damage,
 * the kill and its credit. Damage comes in two ways: real fire passes through aim, shell and
 * armour side, while Hit goes straight to the victim's damage handler, for an exact amount from a
 * chosen attacker. Shells need time to fly, so results are awaited before they are checked. An
 * effect left from earlier would satisfy a check too soon, so some tests first wait for quiet.
 */
#include <numeric>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Owner.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/core/App.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "tests/scenarios/FiringRange.h"

namespace Quorval {
namespace {

using namespace Battle;

class Shooting : public FiringRange {
protected:
    /// A shell of 100 that flies north at 100 m/s.
    static Ref<Object> Launch(Vec3 from, int team = OurTank().Team()) {
        // The shell is ours whatever team it is given, so one launched for the target's team still
        // has our tank as its owner.
        const ShotSpawnData shot{.damage = 100, .speed = 100, .ownerViewId = OurTank().TankViewId(), .team = team};
        return Use<Network>().Instantiate("Bullets/StandardShell/StandardShell", from, Quat{}, shot.Serialize());
    }

    static void Hit(IBattleTank& victim, IBattleTank& attacker, int damage) {
        victim.DamageHandler().Damage({.damage = damage, .sourceNetViewId = attacker.TankViewId()});
    }

    static PlayerGameInfoPtr RecordOf(IBattleTank& tank) { return tank.DamageHandler().GetPlayerGameInfo(); }
    static int ProfileKills() { return UserDBManager::user().Current().destroyEnemyTankCount; }
};

TEST_F(Shooting, AShotFlashesKicksTravelsAndHasToBeReloaded) {
    const BaseWeaponMotor& gun = *OurWeapons().PrimaryMotor();
    Await([] { return !IsShowing(EffectTypes::StandartShot); }, "quiet");
    const float restingSpread = OurWeapons().GetCurrentSpread();
    Fire(game);
    EXPECT_TRUE(IsShowing(EffectTypes::StandartShot));
    // The gun points north, so the recoil shows as a negative z in both the hull's velocity and
    // the barrel's position.
    EXPECT_LT(OurTank().TankObject().Require<RigidBody>().Velocity().z, -0.1f);
    EXPECT_LT(gun.Self().Find("Barrel")->LocalPosition().z, -0.2f);
    EXPECT_GT(OurWeapons().GetCurrentSpread(), restingSpread);
    EXPECT_EQ(LossOf(*target), 0) << "the shell is still in the air";

    Await([&] { return LossOf(*target) > 0; }, "the hit");
    EXPECT_TRUE(IsShowing(EffectTypes::HitTank));
    const int loss = LossOf(*target);
    // Lets go of the button 0.2 before the gun is ready, as holding it longer would fire a second
    // shot. The wait of 0.5 then carries past the end of the reload.
    game.PressKey(Key::MouseMiddle, gun.RemainedTime() - 0.2);
    EXPECT_TRUE(gun.Reloading());
    game.Wait(0.5);
    EXPECT_EQ(LossOf(*target), loss) << "nothing is fired during the reload";
    EXPECT_FALSE(gun.Reloading());
    EXPECT_EQ(OurWeapons().GetCurrentSpread(), restingSpread);

    game.PressKey(Key::W, 1.5);
    EXPECT_GT(OurWeapons().GetCurrentSpread(), 2 * restingSpread);
}

TEST_F(Shooting, ShotsScatterAcrossTheLineOfFireWhicheverWayTheGunPoints) {
    std::vector<Vec3> ways;
    Owner listener;
    // The scatter is read from this notification, which carries the random rotation of each point
    // the gun draws.
    App::SharedNotificationDispatcher().subscribe(NotificationType::SetTargetSpreadRandomRotation,
                                                  {listener, [&](Quat way) { ways.push_back(way * Axis::Forward); }});
    auto& gun = OurTank().TankObject().Require<PathTankGunController>();
    for (const float heading : {0.f, 90.f, 225.f}) {
        Place(OurTank(), FiringPoint, heading);
        game.Wait(1);
        const Object& hull = OurTank().TankObject();
        AimAt(game, hull.Position() + hull.Forward() * 40.f + Axis::Up);
        // Drops whatever was collected while aiming at the new heading.
        ways.clear();
        for (int shot = 0; shot < 300; ++shot) gun.GetRandomTargetPoint();

        const Vec3 mean = Normalized(std::accumulate(ways.begin(), ways.end(), Vec3{0}));
        // Axes square to the mean line of fire, so that the scatter is measured alike at 0, 90 and
        // 225 degrees, where world axes would mix it with the heading.
        const Vec3 across = Normalized(glm::cross(Axis::Up, mean)), upward = glm::cross(mean, across);
        float sideways = 0, upDown = 0;
        for (const Vec3& way : ways) {
            sideways = std::max(sideways, std::abs(glm::dot(way, across)));
            upDown = std::max(upDown, std::abs(glm::dot(way, upward)));
        }
        // Rules out a flat scatter, which would also leave nothing to divide by below.
        EXPECT_GT(upDown, 0.001f) << heading;
        EXPECT_NEAR(sideways / upDown, 1, 0.3f) << heading;
    }
}

TEST_F(Shooting, TheRearHurtsMoreThanTheFrontAndFarLessThanNear) {
    const TankUpgradeRecord& level = TankSpawnData::Of(target->TankObject())->Upgrade();
    const auto damage = static_cast<float>(OurWeapons().PrimaryMotor()->Stats().damage);
    // The target stands side on at first. As we fire north, a heading of 180 turns its front to
    // us, and 0 its rear.
    const int side = Shoot();
    EXPECT_EQ(side, RoundToInt(damage * level.armorSide));
    SetTarget(TargetPoint, 180);
    EXPECT_EQ(Shoot(), RoundToInt(damage * level.armorFront));
    SetTarget(TargetPoint, 0);
    EXPECT_EQ(Shoot(), RoundToInt(damage * level.armorRear));

    // Side on again, so that distance is all that differs from the first shot.
    SetTarget({0, -75}, 90);
    const int far = Shoot();
    EXPECT_GT(far, 0);
    EXPECT_LT(far, side * 0.95);
}

TEST_F(Shooting, EveryKindOfGunEmptiesItsMagazineAndReloadsIt) {
    for (const int idTankUpgrade : {200, 300, 400, 600, 3400}) {
        const Ref<IBattleTank> old = OurTank();
        old->SwapFor(idTankUpgrade);
        // The swap replaces the tank, and the gun may come later than the tank itself, so all
        // three conditions are awaited.
        Await([&] { return !old && HasOurTank() && OurWeapons().PrimaryMotor(); }, "the new tank");
        // Sets up the target afresh, so that the loss awaited below comes from this gun.
        SetTarget(TargetPoint, 90);
        const BaseWeaponMotor& gun = *OurWeapons().PrimaryMotor();
        const WeaponStats& stats = gun.Stats();
        const Object* firstMuzzle = &gun.GetMuzzle(true);
        Fire(game);
        // Compares two truths: the muzzle must change for the twin gun and stay the same for the
        // others.
        EXPECT_EQ(&gun.GetMuzzle(true) != firstMuzzle, gun.Self().Name() == "TwinGun");
        EXPECT_NEAR(gun.RemainedTime(), stats.timeBetweenShots, 0.1);
        Await([&] { return LossOf(*target) > 0; }, "the hit");
        // Such a gun has no shorter pause between shots than its reload, so there is no magazine
        // to empty.
        if (stats.timeBetweenShots >= stats.reloadTime) continue;

        while (gun.Capacity() > 0) Fire(game);
        EXPECT_NEAR(gun.RemainedTime(), stats.reloadTime, 0.1);
        Await([&] { return !gun.Reloading(); }, "the reload");
        EXPECT_EQ(gun.Capacity(), stats.maxCapacity);
    }
}

TEST_F(Shooting, AShellStopsAtOnceOnContactSparesFriendsAndOutlivesItsTarget) {
    const Ray toTarget{target->TankObject().Position() + Vec3{0, 1, -15}, Axis::Forward};
    const Ref<Object> friendly = Launch(toTarget.origin, target->Team());
    Await([&] { return !friendly; }, "the friendly shell to burst");
    EXPECT_EQ(LossOf(*target), 0);

    // Starts the shell a ten-thousandth short of the surface, and a single step must be enough for
    // the hit. The ray has to meet something within 20, or value() throws.
    Launch(Physics::Raycast(toTarget, 20).value().point - Axis::Forward * 1e-4f);
    game.Step();
    EXPECT_GT(LossOf(*target), 0);

    // The earlier shells burst as well, and their explosion must be gone before the last one is
    // looked for.
    Await([] { return !IsShowing(EffectTypes::StandartExplosion); }, "quiet");
    const Ref<Object> late = Launch(toTarget.origin);
    game.Step();
    // At 100 m/s the 15 to the target take 0.15 s, so the shell is still in flight when its target
    // goes.
    Use<Network>().Destroy(target->TankObject());
    Await([&] { return !late; }, "the late shell to burst");
    EXPECT_TRUE(IsShowing(EffectTypes::StandartExplosion));
}

TEST_F(Shooting, AKillIsCreditedOnceAndLeavesATurretAWreckAndGear) {
    const std::vector<IBattleTank*> bots = BotTanks();
    IBattleTank &heavyHelper = *bots[1], &earlyHelper = *bots[2], &lateHelper = *bots[3];
    const PlayerGameInfoPtr victim = RecordOf(*target);
    GiveArmor(*target);
    // The armour takes 150 in all: the whole of this 100, and then 50 of the heavy helper's hit.
    // The early helper thus costs the target no hit points and earns no assist.
    Hit(*target, earlyHelper, 100);
    EXPECT_EQ(LossOf(*target), 0);
    Hit(*target, heavyHelper, target->DamageHandler().startHitPoints / 2);
    EXPECT_EQ(LossOf(*target), target->DamageHandler().startHitPoints / 2 - 50);
    // Sets the first two hits well back in time. The heavy helper must still earn its assist by
    // the size of its hit, and the late one by being recent.
    game.Wait(6);
    Hit(*target, lateHelper, 1);

    const auto& pickups = Spawner().pickupObjects;
    const std::size_t pickupsBefore = pickups.size();
    while (target->IsAlive()) {
        AimAt(game, *target);
        // Repeated before each shot, so that the late helper's hit is fresh whenever the kill
        // comes.
        Hit(*target, lateHelper, 1);
        Fire(game);
        Await([&] { return !target->IsAlive() || !game.Find("StandardShell"); }, "the hit");
    }
    const int remaining = HitPointsOf(*target);
    // A hit on a dead tank must change neither its hit points nor, as checked below, the credit
    // for the kill.
    Hit(*target, earlyHelper, 500);
    EXPECT_EQ(HitPointsOf(*target), remaining);

    const Object& turret = game.Until("WreckTurret");
    const float seat = turret.Position().y;
    // By now the turret must have been thrown more than 1.5 above where it sat.
    game.Wait(0.6);
    EXPECT_GT(turret.Position().y, seat + 1.5f);
    EXPECT_TRUE(game.Find("WreckHull") && IsShowing(EffectTypes::BigExplosion));
    EXPECT_EQ(pickups.size(), pickupsBefore + 1);
    EXPECT_EQ(victim->deathCount, 1);
    EXPECT_EQ(Mode().OurGameInfo()->killCount, 1);
    // The killer gets no assist for its own kill, though it had hit the target before.
    EXPECT_EQ(Mode().OurGameInfo()->assistKillCount, 0);
    EXPECT_EQ(ProfileKills(), 1);
    EXPECT_EQ(RecordOf(heavyHelper)->assistKillCount, 1);
    EXPECT_EQ(RecordOf(earlyHelper)->assistKillCount, 0);
    EXPECT_EQ(RecordOf(lateHelper)->assistKillCount, 1);
    game.UntilGone("WreckHull");
}

TEST_F(Shooting, AFallEarnsNoKill) {
    const PlayerGameInfoPtr us = Mode().OurGameInfo();
    // The armour must not help against a fall.
    GiveArmor(OurTank());
    OurTank().TankObject().SetPosition({0, -101, 0});
    Await([&] { return us->deathCount > 0; }, "the death");
    // A fall is put down to the fallen player itself, yet the sum below must stay 0 in the match
    // and in the profile.
    EXPECT_EQ(us->killerPlayerGameInfoId, us->id);
    EXPECT_EQ(us->killCount + us->assistKillCount + ProfileKills(), 0);
}

TEST_F(Shooting, ObstaclesBreakWhenShotAndWhenRammed) {
    // The reference returned turns false once the crates are destroyed, which is how both cases
    // tell that they broke.
    const auto standInTheWay = [] {
        return Ref<Object>(Instantiate("Arenas/Breakables/Crates",
                                       {.position = OurTank().TankObject().Position() + Axis::Forward * 12.f}));
    };
    const Ref<Object> shot = standInTheWay();
    AimAt(game, shot->Position() + Axis::Up * 1.5f);
    Fire(game);
    Await([&] { return !shot; }, "the crates to be shot down");
    EXPECT_TRUE(game.Find("Rubble"));

    const Ref<Object> rammed = standInTheWay();
    game.PressKey(Key::W, 3);
    EXPECT_FALSE(rammed);
    EXPECT_FALSE(OurTank().IsHurt());
}

TEST_F(Shooting, AnInvulnerableTankTakesNothingUntilItsShieldGoes) {
    const auto now = static_cast<float>(Use<Network>().Time());
    // The shield runs between two points of network time, here from a second ago to four seconds
    // ahead.
    target->DamageHandler().SetInvulnerabilty(now - 1, now + 4);
    Hit(*target, OurTank(), 100);
    EXPECT_EQ(LossOf(*target), 0);
    EXPECT_TRUE(IsShowing(EffectTypes::InvulnerabilityShield));
    Await([] { return !IsShowing(EffectTypes::InvulnerabilityShield); }, "the shield to go");
    Hit(*target, OurTank(), 100);
    // The same hit now costs the full 100, so the shield alone had held it off.
    EXPECT_EQ(LossOf(*target), 100);
}

}  // namespace

}  // namespace Quorval
