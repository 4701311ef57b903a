/*
 * Lays and fires the local player's gun during a match, and puts the same functions behind three
 * script commands. Both forms of AimAt end in the one that takes a point, which turns the camera
 * anew at each poll until camera, spread and barrel have come to rest. Fire does no aiming, so a
 * caller aims first.
 */
#include "tests/driver/Gunnery.h"

#include "engine/core/EnumName.h"
#include "engine/render/Camera.h"
#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/tanks/abilities/AbilityController.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"
#include "tests/driver/Script.h"

namespace Quorval::Battle {
namespace {

using Arguments = ScriptCommand::Arguments;

const ScriptCommand commands[] = {
    {"aim TANK", "turn the camera and the gun to a bot",
     [](Driver& game, Arguments& words) { AimAt(game, TankNamed(words.Word())); }},
    {"gaze X Y Z", "turn the camera and the gun to a point of the arena",
     [](Driver& game, Arguments& words) {
         // Point takes X and Y off the line, which leaves Z as the next word for Number.
         const Vec2 xy = words.Point();
         AimAt(game, Vec3{xy.x, xy.y, static_cast<float>(words.Number())});
     }},
    {"equip ABILITY", "make that the tank's only ability, on key 1",
     [](Driver&, Arguments& words) {
         const auto type = EnumFromName<AbilityTypes>(words.Word());
         if (!type) throw std::runtime_error{"there is no such ability"};
         Equip(*type);
     }},
};

}  // namespace

BaseWeaponController& OurWeapons() {
    return OurTank().TankObject().Require<BaseWeaponController>();
}

void AimAt(Driver& game, Vec3 point) {
    // A unit heading is never this close to zero, so the first poll cannot pass as steady and at
    // least two are needed.
    Vec3 lastHeading{0};
    // The condition steers as well as tests: each poll turns the camera again before it judges the
    // gun.
    const auto isLaid = [&] {
        Brask_MainCamera& camera = *Brask_MainCamera::Find();
        const Quat view = LookRotation(point - camera.cam->Self().Position());
        // Judged from frame to frame, as the magnet aim may hold the camera a little off the point.
        const Vec3 heading = camera.Self().Forward();
        const bool isViewSteady = glm::distance(std::exchange(lastHeading, heading), heading) < 0.001f;
        camera.Self().SetRotation(view);
        camera.RefreshOrbitComponent();

        const BaseWeaponMotor* gun = OurWeapons().PrimaryMotor();
        // Without a primary motor the wait goes on. The spread must also have shrunk to its
        // minimum, not just the camera be still.
        if (!gun || !isViewSteady || gun->CurrentSpreadAngle() > gun->Stats().spreadAngleMin) return false;
        // The barrel is held against the gun controller's own target, which need not lie at
        // `point`.
        const Vec3 aimPoint = OurTank().TankObject().Require<PathTankGunController>().locatedTarget->Position();
        return Angle(gun->Self().Forward(), aimPoint - gun->Self().Position()) < 0.3f;
    };
    game.WaitFor(isLaid, 20, "the gun to be laid");
}

void AimAt(Driver& game, const IBattleTank& tank) {
    AimAt(game, tank.TankObject().Position() + Axis::Up * 0.9f);
}

void Fire(Driver& game) {
    game.WaitFor([] { return !OurWeapons().IsReloading(WeaponActivationTypes::Primary); }, 20, "the gun to be loaded");
    game.PressKey(Key::MouseMiddle);
}

BaseActiveAbility& Equip(AbilityTypes type) {
    auto& abilities = OurTank().TankObject().Require<AbilityController>();
    // The list holds just this ability's settings, so the front of the active abilities is the one
    // asked for.
    abilities.LoadAbilitySettings({DBManager::abilityTable().GetRecordByType(type)->activeAbilitySettings.get()});
    return *abilities.ActiveAbilities().front();
}

}  // namespace Quorval::Battle
