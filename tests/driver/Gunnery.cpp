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
    const auto isLaid = [point] {
        Brask_MainCamera& camera = *Brask_MainCamera::Find();
        const Quat view = LookRotation(point - camera.cam->Self().Position());
        const bool isViewSteady = Angle(camera.Self().Forward(), view * Axis::Forward) < 0.1f;
        camera.Self().SetRotation(view);
        camera.RefreshOrbitComponent();

        const BaseWeaponMotor* gun = OurWeapons().PrimaryMotor();
        if (!gun || !isViewSteady || gun->CurrentSpreadAngle() > gun->Stats().spreadAngleMin) return false;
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
    abilities.LoadAbilitySettings({DBManager::abilityTable().GetRecordByType(type)->activeAbilitySettings.get()});
    return *abilities.ActiveAbilities().front();
}

}  // namespace Quorval::Battle
