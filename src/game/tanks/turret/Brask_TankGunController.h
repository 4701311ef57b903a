#pragma once

#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class Brask_MainCamera;
class Brask_TankController;
struct Brask_Settings;

/// Turns a tank's turret and lifts its barrel, toward a point or straight from the controls.
class Brask_TankGunController : public DINetBehaviour {
public:
    enum class AimType { Orbit, Direct };

    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;

    /// False when no shot went off.
    virtual bool Fire() = 0;
    void ChangeAmmunation();

    float Steer() const { return std::abs(steerInput); }
    float Elevator() const { return std::abs(elevatorInput); }

    bool canControl = true;
    /// The turret.
    Ref<Object> mainGun;
    /// The weapon sets these two when it is mounted. The muzzle's forward axis is the line of fire.
    Ref<Object> barrel;
    Ref<Object> barrelOut;

    /// Where the gun is meant to point, and what it does point at.
    Ref<Object> locatedTarget;
    Ref<Object> directedTarget;
    /// From the muzzle to what it points at.
    float directedDistance = 0;
    int selectedAmmunation = 0;

protected:
    void onAppInitialized() override;
    /// Sets the two demands.
    virtual void Inputs();
    void UpdateTowerRotation(float seconds);
    /// Neither the tank nor the gun is out of action, and a weapon is mounted.
    bool CanAim() const;

    Ref<Brask_TankController> tank;
    /// Only for the local player's own tank.
    Ref<Brask_MainCamera> tankCamera;
    /// The turret's speed, in degrees a second.
    float rotationTorque = 1000;

private:
    void AimAtTarget(bool mobile);
    void AimDirectly(Vec2 stick, float response);

    Asset<Brask_Settings> BraskSettings;
    float horizontalSensitivity = 0.05f;
    float verticalSensitivity = 0.15f;
    /// In degrees, down and up.
    float minimumElevationLimit = 10;
    float maximumElevationLimit = 25;

    AimType aimType = AimType::Orbit;
    /// Right is positive.
    float steerInput = 0;
    /// Down is positive.
    float elevatorInput = 0;
};

/// Marks the place on a tank from which the first-person camera looks.
class Brask_GunCamera : public Behaviour {};

}  // namespace Quorval
