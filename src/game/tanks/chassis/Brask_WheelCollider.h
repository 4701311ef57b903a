#pragma once

#include "engine/physics/Wheel.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class Brask_TankController;
struct Brask_GroundMaterials;

/// One road wheel of a tank, beside the engine's Wheel: it grips by the ground it is on and turns the wheel's model.
class Brask_WheelCollider : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    /// Has no effect in the air or above the tank's top speed.
    void ApplyMotorTorque(float torque);
    void ApplyBrakeTorque(float torque) { wheelCollider->brakeTorque = torque; }
    bool IsLeftWheel() const;

    Ref<Wheel> wheelCollider;
    Ref<Object> wheelModel;
    /// How far the model has turned, in degrees.
    double wheelRotation = 0;
    /// The speed of the rim, in about km/h.
    float wheelRPMToSpeed = 0;

private:
    void ApplyGroundFriction();

    Ref<Brask_TankController> tankController;
    Asset<Brask_GroundMaterials> groundMaterials;
    float orgForwardStiffness = 1;
    float orgSidewaysStiffness = 1;
    float speedPerRpm = 1;
    bool _isLeftWheel = false;
};

/// The rotation of a wheel or gear that has rolled through `degrees`.
Quat Rolled(double degrees);

}  // namespace Quorval
