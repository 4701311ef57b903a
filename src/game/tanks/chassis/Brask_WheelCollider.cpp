/*
 * Passes the tank's torque to one wheel, fits its grip to the ground and turns its visible model.
 * OnCreate measures the wheel and keeps its own stiffness before a physics step can overwrite it.
 * Each physics step turns the wheel's rpm into a speed and picks friction by surface, while each
 * frame rolls the model by the average speed of its whole track, read from the tank controller.
 */
#include "game/tanks/chassis/Brask_WheelCollider.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/Brask_TankController.h"
#include "game/tanks/settings/Brask_GroundMaterials.h"

namespace Quorval {
namespace {

const Registered<Brask_WheelCollider> registered;

constexpr float RimUnitsPerSpeed = 2.9f;
constexpr float DegreesPerSecondPerRpm = 6;
constexpr float WheelShareOfMass = 0.1f;

}  // namespace

Quat Rolled(double degrees) {
    // Whole turns come off while the angle is still a double, since a float loses fractions of a
    // degree as the sum grows.
    return AngleAxis(static_cast<float>(std::fmod(degrees, 360)), Axis::Right);
}

void Brask_WheelCollider::Describe(Fields& fields) {
    fields.Optional("wheelModel", wheelModel);
}

bool Brask_WheelCollider::IsLeftWheel() const {
    return Self().LocalPosition().x <= 0;
}

void Brask_WheelCollider::OnCreate() {
    tankController = Self().GetAbove<Brask_TankController>();
    wheelCollider = Self().Require<Wheel>();
    groundMaterials = Brask_GroundMaterials::Instance();

    Object& tank = tankController->Self();
    const auto wheelCount = static_cast<float>(tank.GetAllBelow<Brask_WheelCollider>(true).size());
    wheelCollider->mass = tank.Require<RigidBody>().Mass() * WheelShareOfMass / wheelCount;
    orgForwardStiffness = wheelCollider->forwardFriction.stiffness;
    orgSidewaysStiffness = wheelCollider->sidewaysFriction.stiffness;
    // A radius of 0.58 at scale 1 gives 0.2, so 100 rpm reads as a speed of 20. OnUpdate divides
    // by this to get back to rpm, so neither radius nor scale may be zero.
    speedPerRpm = wheelCollider->radius * tank.WorldScale().y / RimUnitsPerSpeed;
    _isLeftWheel = IsLeftWheel();
}

void Brask_WheelCollider::OnPhysicsStep() {
    wheelRPMToSpeed = wheelCollider->Rpm() * speedPerRpm;
    ApplyGroundFriction();
}

void Brask_WheelCollider::ApplyGroundFriction() {
    Wheel& wheel = *wheelCollider;
    const auto& ground = wheel.Ground();
    // In the air the wheel keeps the friction and damping of the last ground it touched.
    if (!ground || !ground->collider) return;

    const auto* friction = groundMaterials->Find(*ground->collider, ground->point);
    wheel.forwardFriction.stiffness = friction ? friction->forwardStiffness : orgForwardStiffness;
    wheel.sidewaysFriction.stiffness = friction ? friction->sidewaysStiffness : orgSidewaysStiffness;
    // Ground without an entry takes its damping from the first one, so the table needs at least
    // one entry. No gas gives the maximum damping, full gas the minimum.
    const auto& damping = friction ? *friction : groundMaterials->frictions.at(0);
    wheel.dampingRate = Lerp(damping.maximumDamp, damping.minimumDamp, tankController->_gasInput());
}

void Brask_WheelCollider::OnUpdate() {
    if (!wheelModel) {
        Log::Error("{} wheel of the {} is missing wheel model. This wheel is disabled", Self().Name(),
                   tankController->Self().Name());
        SetEnabled(false);
        return;
    }
    const float trackSpeed =
        _isLeftWheel ? tankController->averageWheelColliderRPM_L : tankController->averageWheelColliderRPM_R;
    wheelRotation += Clock::Delta() * trackSpeed / speedPerRpm * DegreesPerSecondPerRpm;
    wheelModel->SetPosition(Self().Position());
    wheelModel->SetRotation(Self().Rotation() * Rolled(wheelRotation));
}

void Brask_WheelCollider::ApplyMotorTorque(float torque) {
    const bool drives = wheelCollider->IsGrounded() && tankController->speed <= tankController->MaxSpeed();
    // Zero is written rather than skipped, because the last torque would otherwise stay set and go
    // on driving.
    wheelCollider->motorTorque = drives ? torque : 0;
}

}  // namespace Quorval
