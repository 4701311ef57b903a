/*
 * Carries a body's motion between its scene object and its simulation proxy. Before a step, a
 * dynamic body takes in any move the game made, applies gravity, drag and wheels to its velocities
 * and hands them to the proxy; afterwards it reads pose and velocities back. For a kinematic body
 * the object leads, and the velocity is derived from how far it went. Changing the centre of mass
 * or the kinematic flag drops the proxy, and the next step builds it anew.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<RigidBody> registered;

const Vec3 Gravity{0, -9.81f, 0};
/// A kinematic body that gets farther than this in one step was put there, and throws nothing out of its way.
constexpr float LongestKinematicMove = 2;

Pose PoseOf(const Object& object) {
    return {object.Position(), object.Rotation()};
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("kinematic", kinematic);
    fields.Optional("useGravity", useGravity);
    fields.Optional("drag", drag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("friction", friction);
    fields.Optional("centerOfMass", centerOfMass);
}

void RigidBody::OnEnable() {
    // With all three poses equal, the first frames have nothing to blend from and the object stays
    // where it is.
    previous = current = shown = PoseOf(Self());
    Use<Physics>().Index().Add(*this);
}

void RigidBody::OnDisable() {
    Use<Physics>().Index().Remove(*this);
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    // While kinematic, a body leaves previous and shown untouched, so they may be stale by the
    // time it becomes dynamic.
    previous = current = shown = PoseOf(Self());
    proxy.reset();
}

void RigidBody::SetCenterOfMass(Vec3 offset) {
    centerOfMass = offset;
    proxy.reset();
}

void RigidBody::SetVelocity(Vec3 value) {
    if (IsFinite(value)) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (IsFinite(value)) angularVelocity = value;
}

void RigidBody::RebuildProxy() {
    Physics& physics = Use<Physics>();
    std::vector<Collider*> solids;
    for (Collider* collider : colliders) {
        if (!collider->IsTrigger() && physics.Rules().TouchedBy(collider->Self().Layer())) solids.push_back(collider);
    }
    // A kinematic body goes in with mass 0, which is why SetKinematic has to drop the proxy.
    proxy = std::make_unique<BodyProxy>(physics.Index().GetSimulation(), Self(), solids,
                                        BodyProxy::Build{kinematic ? 0 : mass, centerOfMass, friction});
}

void RigidBody::FollowObject() {
    const Pose pose = PoseOf(Self());
    // Position and rotation are compared apart, so turning the object does not disturb the
    // blending of its position.
    if (pose.position != shown.position) previous.position = current.position = pose.position;
    if (pose.rotation != shown.rotation) previous.rotation = current.rotation = glm::normalize(pose.rotation);
    shown = pose;
}

void RigidBody::PrepareStep(float seconds) {
    if (!proxy) RebuildProxy();
    proxy->FollowColliders();
    if (kinematic) {
        const Pose from = std::exchange(current, PoseOf(Self()));
        const bool jumped = glm::distance(from.position, current.position) > LongestKinematicMove;
        // A move of 0.1 m in a step of 0.02 s gives 5 m/s. A move of 3 m is over the limit and
        // gives zero, and the proxy is then carried from the new pose to itself.
        velocity = jumped ? Vec3{0} : (current.position - from.position) / seconds;
        proxy->Carry(jumped ? current : from, current);
        return;
    }
    FollowObject();
    // The step starts from the last simulated pose, not from the object, which may be shown short
    // of it.
    previous = current;
    proxy->Place(current);

    // Gravity goes in before the wheels work, so that they can cancel it exactly.
    if (useGravity) velocity += Gravity * seconds;
    // Dividing slows the body without ever turning it round, however large a positive drag is:
    // with drag 100 and a step of 0.02 s, 10 m/s becomes 3.33.
    velocity /= 1 + drag * seconds;
    angularVelocity /= 1 + angularDrag * seconds;
    RunWheels(seconds);
    proxy->SetMotion(velocity, ClampLength(angularVelocity, maxAngularVelocity));
}

void RigidBody::RunWheels(float seconds) {
    // Empty references go first, because the count of wheels divides the mass: 1200 kg on 4 wheels
    // is 300 kg each.
    std::erase(wheels, nullptr);
    if (wheels.empty()) return;

    BodyMotion motion{current.ToWorld(centerOfMass), velocity, angularVelocity, 1 / mass, proxy->InverseInertia()};
    Wheel::Step step{current, Gravity, mass / static_cast<float>(wheels.size()), seconds};
    float wheelReach = 0;
    for (const auto& wheel : wheels) wheelReach = std::max(wheelReach, wheel->Reach());
    // One query, wide enough for the wheel that reaches farthest, serves them all.
    const auto ground = Use<Physics>().Index().SceneryWithin(Extent::Around(current.position, wheelReach));

    // Every spring is measured before any of them pushes, or the first would take more than its share.
    for (const auto& wheel : wheels) wheel->FindGround(step, motion, ground);
    std::vector<TractionLimit> limits;
    limits.reserve(2 * wheels.size());
    for (const auto& wheel : wheels) wheel->Bear(step, motion, limits);
    SolveTraction(motion, limits);
    for (const auto& wheel : wheels) wheel->Roll(step, motion);

    velocity = motion.velocity;
    angularVelocity = motion.spin;
}

void RigidBody::FinishStep() {
    if (kinematic) return;
    current = proxy->ObjectPose();
    velocity = proxy->Velocity();
    angularVelocity = proxy->AngularVelocity();
    Show(1);
}

void RigidBody::Show(float stepFraction) {
    if (kinematic) return;
    FollowObject();
    // With a fraction of 0.25, a body going from x = 4 to x = 8 is shown at x = 5.
    Self().SetPosition(Lerp(previous.position, current.position, stepFraction));
    Self().SetRotation(Slerp(previous.rotation, current.rotation, stepFraction));
    // Read back from the object, not copied from the blend: FollowObject compares exactly, and any
    // rounding on the way would pass for a move by the game.
    shown = PoseOf(Self());
}

}  // namespace Engine
