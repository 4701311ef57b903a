/*
 * Uses active abilities in a running battle and checks what they do to the world: hit points lost,
 * effects shown, movement blocked, speed or looks changed. Scenarios equip an ability and press
 * its key through Start, wait for a named effect or object to come and go, and then compare losses
 * or states. Several abilities often share one battle, so later steps rely on the state that
 * earlier ones leave behind.
 */
#include "engine/core/EnumName.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "tests/scenarios/FiringRange.h"

namespace Quorval {
namespace {

using namespace Battle;

class Abilities : public FiringRange {
protected:
    /// Starts it with its key, as a player does.
    BaseActiveAbility& Start(AbilityTypes type) {
        BaseActiveAbility& ability = Equip(type);
        game.Wait(0.2);
        game.PressKey(Key::Digit1);
        // Progress below 1 means that the reload has begun, which is the sign that the key press
        // was accepted.
        EXPECT_LT(ability.GetReloadingProgress(), 1) << EnumName(type) << " did not start";
        // A second activation during the reload must be refused, so every scenario that calls
        // Start checks this as well.
        EXPECT_FALSE(ability.ActivateAbility());
        return ability;
    }

    void AwaitStart(EffectTypes effect) {
        Await([effect] { return IsShowing(effect); }, EnumName(effect));
    }
    void AwaitEnd(EffectTypes effect) {
        Await([effect] { return !IsShowing(effect); }, fmt::format("the end of {}", EnumName(effect)));
    }

    IBattleTank& Bystander(Vec2 where) {
        IBattleTank& bot = *BotTanks().back();
        Place(bot, where, 90);
        game.Wait(0.5);
        return bot;
    }

    // Goes straight to the side damage zone instead of firing a shot, so the result depends only
    // on what the tank does with the damage: 100 plainly, 50 under the shield.
    static int LossToAHitOf100() {
        const int before = HitPointsOf(OurTank());
        OurTank().TankObject().Find("ZoneSide")->Require<BaseDamageZone>().Damage({.damage = 100});
        return before - HitPointsOf(OurTank());
    }

    static PathTankController& Chassis(const IBattleTank& tank) {
        return tank.TankObject().Require<PathTankController>();
    }
};

TEST_F(Abilities, APiercingShotPassesAWallAndHurtsEachTankOnceWithoutUsingTheGunsRound) {
    IBattleTank& behind = Bystander(TargetPoint + Vec2{0, 5});
    // The crates stand 4 units in front of the target, so the shell has to pass them before it can
    // reach either tank.
    Instantiate("Arenas/Breakables/Crates", {.position = target->TankObject().Position() - Axis::Forward * 4.f});
    BaseActiveAbility& ability = Start(AbilityTypes::ThroughShot);
    EXPECT_FALSE(OurWeapons().IsReloading(WeaponActivationTypes::Primary));
    game.UntilGone("ThroughShell");
    const WeaponStats& gun = OurWeapons().PrimaryMotor()->Stats();
    for (IBattleTank* tank : {target.Get(), &behind}) {
        EXPECT_GT(LossOf(*tank), 0);
        // The upper bound catches a shell that charges the same tank repeatedly on its way
        // through.
        EXPECT_LT(LossOf(*tank), 2 * gun.damage);
    }

    // Stops 0.2 short of the end of the reload, where activation must still fail. The 0.3 that
    // follows lands about 0.1 past the end, where it must succeed.
    game.Wait(ability.GetReloadingRemainedTime() - 0.2);
    EXPECT_FALSE(ability.ActivateAbility());
    game.Wait(0.3);
    EXPECT_TRUE(ability.ActivateAbility());
}

TEST_F(Abilities, BlastsHurtAllAroundAndOnlyNapalmHurtsItsOwner) {
    IBattleTank& nearby = Bystander(TargetPoint + Vec2{9, 0});
    Start(AbilityTypes::AreaBullet);
    AwaitStart(EffectTypes::ExplosionArea);
    EXPECT_GT(LossOf(*target), 0);
    EXPECT_GT(LossOf(nearby), 0);

    SetTarget(FiringPoint + Vec2{0, 14}, 90);
    Start(AbilityTypes::AreaBullet);
    game.UntilGone("AreaShell");
    EXPECT_GT(LossOf(*target), 0);
    EXPECT_FALSE(OurTank().IsHurt());

    SetTarget(FiringPoint + Vec2{0, 14}, 90);
    Start(AbilityTypes::Napalm);
    AwaitStart(EffectTypes::Napalm);
    // Read as soon as the effect appears, so it holds the first loss only. If that is 10, the
    // total must exceed 40 by the end, which a single burst could not reach.
    const int firstTick = LossOf(*target);
    AwaitEnd(EffectTypes::Napalm);
    EXPECT_GT(LossOf(*target), 4 * firstTick);
    EXPECT_TRUE(OurTank().IsHurt());
    EXPECT_FALSE(game.Find("NapalmShell"));
}

TEST_F(Abilities, ArtilleryMarksThePlaceAndItsShellsFallLater) {
    Start(AbilityTypes::Artillery);
    AwaitStart(EffectTypes::ArteliryMark);
    game.Wait(1);
    EXPECT_EQ(LossOf(*target), 0);
    AwaitEnd(EffectTypes::ArteliryMark);
    // The shells may have destroyed the target, which leaves the handle empty. It is tested first
    // because LossOf needs a tank to read.
    EXPECT_TRUE(!target || LossOf(*target) > 0);
    game.Step();
    EXPECT_FALSE(game.Find("ArtilleryMarker") || game.Find("ArtilleryShell"));
}

TEST_F(Abilities, ASeekerFindsATankThatItWasNotAimedAt) {
    Place(*target, TargetPoint + Vec2{-9, 25});
    // The aim goes ahead and upwards, while the target stands 9 to the side, so a shell flying
    // straight on would miss it.
    AimAt(game, OurTank().TankObject().Position() + Vec3{0, 12, 100});
    Start(AbilityTypes::AutoAimBullet);
    game.UntilGone("SeekerShell");
    EXPECT_GT(LossOf(*target), 0);
}

TEST_F(Abilities, StunAndFireLastOnTheTargetAndSmokeHidesIt) {
    // The ability has no running time of its own to report; the stun lasts on the target instead,
    // as its blocked chassis shows.
    EXPECT_EQ(Start(AbilityTypes::StunShot).GetRemainedTime(), 0);
    AwaitStart(EffectTypes::StunShot);
    EXPECT_GT(Chassis(*target).BlockController(), 2);
    AwaitEnd(EffectTypes::StunShot);

    SetTarget(TargetPoint, 90);
    Start(AbilityTypes::IncendiaryShot);
    AwaitStart(EffectTypes::TankBurn);
    // Taken when the burn starts, so it holds the impact alone. The burn then adds five ticks of a
    // quarter of it, each rounded by itself: a hit of 41 gives 41 + 5 * 10 = 91.
    const int hit = LossOf(*target);
    AwaitEnd(EffectTypes::TankBurn);
    EXPECT_EQ(LossOf(*target), hit + 5 * RoundToInt(0.25 * hit));

    const auto isSeen = [&] { return target->TankObject().Require<BaseTankAnimation>().IsVisible(); };
    // Without this wait, a target that was not yet visible would satisfy the next one before any
    // smoke had spread.
    Await(isSeen, "the target to be seen");
    Start(AbilityTypes::SmokeBullet);
    Await([&] { return !isSeen(); }, "the smoke to hide it");
    Await(isSeen, "the smoke to clear");
}

TEST_F(Abilities, TheTurretFightsInItsOwnersNameUntilItGoes) {
    // Few enough hit points for the turret to finish the target before it goes, so that there is a
    // kill to credit to our tank.
    target->DamageHandler().SetHitPoints(100);
    Start(AbilityTypes::AutoTurret);
    const Object& turret = game.Until("AutoTurret");
    EXPECT_EQ(turret.Require<BaseWeaponController>().tankUpgradeId,
              OurTank().TankObject().Require<BaseWeaponController>().tankUpgradeId);
    game.UntilGone("AutoTurret");
    EXPECT_FALSE(target);
    EXPECT_EQ(Mode().OurGameInfo()->killCount, 1);
}

TEST_F(Abilities, ShieldHalvesHitsAndRepairEndsWhenTheTankIsWhole) {
    // Repair is refused while nothing is damaged. It can start further down because the two hits
    // in between leave the tank hurt.
    EXPECT_FALSE(Equip(AbilityTypes::Repair).ActivateAbility());
    Start(AbilityTypes::Shield);
    EXPECT_TRUE(IsShowing(EffectTypes::ActiveShield));
    EXPECT_EQ(LossToAHitOf100(), 50);
    AwaitEnd(EffectTypes::ActiveShield);
    EXPECT_EQ(LossToAHitOf100(), 100);

    const BaseActiveAbility& repair = Start(AbilityTypes::Repair);
    Await([&] { return repair.GetRemainedTime() == 0; }, "the repair to end");
    EXPECT_FALSE(OurTank().IsHurt());
    EXPECT_GT(Chassis(OurTank()).BlockController(), 1) << "it ended early, and the tank stands for the full time";
    AwaitEnd(EffectTypes::Repair);
}

TEST_F(Abilities, SiegeModeTradesMovementForDamageAndTheBoostRaisesTheTopSpeed) {
    const int plain = Shoot();
    Start(AbilityTypes::StationaryMode);
    const Vec3 start = OurTank().TankObject().Position();
    game.PressKey(Key::W, 1);
    EXPECT_LT(glm::distance(OurTank().TankObject().Position(), start), 0.3f);
    // The tolerance of 1 leaves room for rounding to whole hit points: a plain loss of 55 gives
    // 93.5, so both 93 and 94 pass.
    EXPECT_NEAR(Shoot(), plain * 1.7, 1);
    AwaitEnd(EffectTypes::SiegeMode);
    AimAt(game, *target);
    EXPECT_EQ(Shoot(), plain);

    const float topSpeed = Chassis(OurTank()).MaxSpeed();
    BaseActiveAbility& forsage = Start(AbilityTypes::Forsage);
    EXPECT_FLOAT_EQ(Chassis(OurTank()).MaxSpeed(), topSpeed * 1.5f);
    // The reload is cut short so that the second activation comes while the first boost is still
    // running.
    forsage.reloadTime = 1;
    game.Wait(1.5);
    EXPECT_TRUE(forsage.ActivateAbility()) << "stacks on the running one";
    AwaitEnd(EffectTypes::Forsage);
    // Both boosts have to be undone in full; a leftover from either would keep the speed off its
    // first value.
    EXPECT_EQ(Chassis(OurTank()).MaxSpeed(), topSpeed);
}

TEST_F(Abilities, XrayOutlinesTheOthersAndHidingStacksWhenRenewedAndEndsWhole) {
    const Outline& distant = BotTanks().back()->TankObject().Require<Outline>();
    Start(AbilityTypes::Xray);
    EXPECT_TRUE(distant.IsEnabled() && distant.throughWalls);
    EXPECT_FALSE(OurTank().TankObject().Require<Outline>().IsEnabled());
    AwaitEnd(EffectTypes::XRay);
    EXPECT_FALSE(distant.IsEnabled());

    const ModelRenderer& hull = OurTank().TankObject().Find("Hull")->Require<ModelRenderer>();
    const BaseTankAnimation& looks = OurTank().TankObject().Require<BaseTankAnimation>();
    BaseActiveAbility& hide = Start(AbilityTypes::Hide);
    // As with the boost, a short reload lets the tank hide again before the first hiding has
    // ended.
    hide.reloadTime = 1;
    game.Wait(2);
    EXPECT_EQ(looks.HideCount(), 1);
    EXPECT_TRUE(hide.ActivateAbility());
    game.Wait(0.1);
    // Renewing adds a second count instead of replacing the first, so each activation must give
    // back its own before the count can return to 0.
    EXPECT_EQ(looks.HideCount(), 2);
    EXPECT_LT(hull.tint.a, 1);
    Await([&] { return hull.tint.a == 1; }, "the tank to show again");
    EXPECT_EQ(looks.HideCount(), 0);
}

}  // namespace

}  // namespace Quorval
