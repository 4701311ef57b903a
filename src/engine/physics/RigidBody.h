#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Pose.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class BodyProxy;
class Collider;
class Wheel;

/// Hands an object, with the colliders and wheels on and below it, to the simulation. Between physics steps the object
/// is shown on its way from the last pose but one to the last. Setting the object's position or rotation puts the body
/// there at once and leaves its motion as it was.
class RigidBody : public Behaviour {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    int Order() const override { return -110; }

    float Mass() const { return mass; }
    /// A kinematic body goes wherever its object is put, pushes others aside and ignores every force.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    /// From the object's origin along its axes, in metres.
    void SetCenterOfMass(Vec3 offset);

    /// Of the centre of mass, in m/s. A kinematic body tells how it has been moved.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// About the world's axes, in radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    void SetMaxAngularVelocity(float value) { maxAngularVelocity = value; }
    /// In newton seconds, through the centre of mass.
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }

private:
    friend class ColliderIndex;
    friend class Physics;
    friend class Wheel;

    void RebuildProxy();
    void FollowObject();
    void PrepareStep(float seconds);
    void RunWheels(float seconds);
    void FinishStep();
    void Show(float stepFraction);

    float mass = 1;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.5f;
    float maxAngularVelocity = 7;
    Vec3 centerOfMass{0};

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Pose previous;
    Pose current;
    /// The object's pose as this last left it; any difference is the game's doing.
    Pose shown;

    std::vector<Collider*> colliders;
    std::vector<Ref<Wheel>> wheels;
    /// No collider reaches farther from the origin, however the parts are turned.
    float reach = 0;
    /// Empty when it has to be built anew.
    std::unique_ptr<BodyProxy> proxy;
};

}  // namespace Engine
