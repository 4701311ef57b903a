#pragma once

#include <vector>

#include "game/framework/core/DINetBehaviour.h"
#include "game/tanks/weapons/WeaponSlot.h"

namespace Quorval {

class PathTankController;

/// A tank's weapons. It has every client mount the same ones, and turns a request to fire into a shot on all of them.
/// Each accepted request sends `PlayerFire` with the tank's object.
class BaseWeaponController : public DINetBehaviour {
public:
    using WeaponActivationTypes = Quorval::WeaponActivationTypes;

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// For the copy that runs the tank.
    void Fire(WeaponActivationTypes type, bool ignoreReloading);
    /// Fires it from the primary slots. False while the tank is out of action.
    bool FireSpecialBullet(const std::shared_ptr<SpecialBulletParams>& specialBullet);
    void SetSpecialBullet(const std::shared_ptr<SpecialBulletParams>& specialBullet);

    /// No slot of that type is ready.
    bool IsReloading(WeaponActivationTypes type) const;
    /// The share of the longest wait that is left: 1 just after a shot, 0 when ready.
    float GetReloadingProgress(WeaponActivationTypes type) const;
    float GetRemainedTime(WeaponActivationTypes type) const;
    /// Of the primary weapon, in degrees. It is tighter while the camera is zoomed in.
    float GetCurrentSpread() const;
    /// Null until the weapons are mounted.
    BaseWeaponMotor* PrimaryMotor() const;
    int Team() const;

    std::vector<WeaponSlot> weaponSlots;
    bool canControl = false;
    /// Multiplies the damage of every shot.
    float globalDamageMod = 1;
    int tankUpgradeId = 0;
    /// The tank whose shots these are: the one that this is on, or the one that set up a turret.
    Ref<PathTankController> tank;

private:
    static constexpr std::size_t ParamsInSlot = 3;

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnMasterChanged(const Net::Player& master) override;
    void GetWeapon();
    void LoadWeapon(Recipient recipient);
    void GetWeaponRPC(const Net::Player& sender);
    void LoadWeaponRPC(Net::Array objects);
    void FireRPC(WeaponActivationTypes type);

    /// The slots as a loading payload describes them; nothing when it is malformed.
    std::optional<std::vector<WeaponSlot>> ReadSlots(const Net::Array& objects) const;
    float Longest(WeaponActivationTypes type, float (WeaponSlot::*wait)() const) const;
    /// Widens the spread whenever a notification about this tank carries a value above the threshold.
    void SpreadOn(NotificationType type, float threshold);
    void ForPrimaryMotors(void (BaseWeaponMotor::*action)());

    bool weaponLoadComplete = false;
};

}  // namespace Quorval
