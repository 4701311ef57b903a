#pragma once

#include <optional>

#include "game/tanks/turret/Brask_TankGunController.h"

namespace Quorval {

class BaseWeaponController;

/// The gun of every battle tank. It holds the turret's heading while the hull turns, tells the weapon how much it
/// moves, and fires that weapon. Subclasses decide where to aim.
class PathTankGunController : public Brask_TankGunController {
public:
    static constexpr float MaxRayCastDistance = 200;

    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Fires the primary weapon, unless it is reloading or the tank is another player's.
    bool Fire() override;
    /// Picks the next shot's direction within the spread, and tells the weapon.
    virtual void GetRandomTargetPoint() = 0;

protected:
    void onAppInitialized() override;
    void Inputs() override;
    /// Places `locatedTarget` and `directedTarget`.
    virtual void UpdateTargets() = 0;

    void CreateTargets(std::string locatedName, std::string directedName);
    /// Eases `directedTarget` toward what the barrel points at.
    void MoveDirectedTarget(Vec3 point, float share);
    /// In degrees.
    float SpreadAngle() const;

private:
    void HoldHeading();

    Ref<BaseWeaponController> weaponController;
    std::optional<float> _lastBodyRotation;
    /// The turret's yaw and the barrel's pitch as the weapon last heard of them.
    float _steerAngle = 0;
    float _elevatorAngle = 0;
};

}  // namespace Quorval
