#include "game/tanks/abilities/AutoTurretActiveAbility.h"

#include "game/framework/network/Network.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {
namespace {
constexpr float TurretHeight = 3;
}

void AutoTurretActiveAbility::OnAbilityActivate() {
    // A stacked activation keeps the turret that stands; one that was left behind would never go.
    if (turret && !turret->IsBeingDestroyed()) return;
    const std::string path = fmt::format("Modules/{0}/{0}", settings.turretPrefab);
    const Vec3 position = Self().Position() + Axis::Up * TurretHeight;
    turret = Use<Network>().Instantiate(path, position, Quat{}, Tank().Require<NetView>().SpawnData());
    if (!turret) return;
    auto& weapons = turret->Require<BaseWeaponController>();
    weapons.tankUpgradeId = Tank().Require<BaseWeaponController>().tankUpgradeId;
    weapons.tank = Tank().Require<PathTankController>();
}

/// The turret fires on its own pace for as long as it stands, with the tank's weapon but not its gun's multiplier.
std::optional<AbilityShots> AutoTurretActiveAbility::Shots() const {
    const float rounds = std::floor(durationTime / std::max(settings.shootDelay, 0.01f)) + 1;
    return AbilityShots{.shot = &settings.specialBullet, .hits = rounds, .fromGun = false};
}

void AutoTurretActiveAbility::OnAbilityDeactivate() {
    if (turret && !turret->IsBeingDestroyed()) Use<Network>().Destroy(*turret);
}

}  // namespace Quorval
