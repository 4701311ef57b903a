/*
 * Carries a vehicle on sprung wheels and turns torque, brakes and tyre grip into impulse limits
 * for its body. FindGround has to run first in a step, as it sets the ground, load and rolling
 * direction that the others read. Bear then pushes the body up and adds two limits, one sideways
 * and one along the rolling direction. Roll takes the wheel's turning from the motion it is given,
 * or from the torques when in the air.
 */
#include "engine/physics/Wheel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<Wheel> registered;

/// The cosine of the steepest slope that counts as ground rather than wall.
constexpr float SteepestGround = 0.5f;
/// The share of the true lever with which cornering rolls the body. In full it would throw a quick vehicle over.
constexpr float RollLever = 0.3f;

}  // namespace

void Wheel::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("suspensionDistance", suspensionDistance);
    fields.Optional("bounceFrequency", bounceFrequency);
    fields.Optional("dampingRatio", dampingRatio);
    fields.Optional("mass", mass);
    fields.Optional("dampingRate", dampingRate);
    fields.Optional("forwardFriction", forwardFriction);
    fields.Optional("sidewaysFriction", sidewaysFriction);
}

void Wheel::OnEnable() {
    body = Self().GetAbove<RigidBody>();
    if (!body) return;
    // The offset and the scale are taken once, so later changes to the wheel's object have no
    // effect until it is enabled again.
    hub = body->Self().DirectionToLocal(Self().Position() - body->Self().Position());
    scale = Self().WorldScale().y;
    body->wheels.push_back(*this);
}

void Wheel::OnDisable() {
    if (body) std::erase(body->wheels, this);
    ground.reset();
}

void Wheel::FindGround(const Step& step, const BodyMotion& motion, std::span<const SceneryPiece> scenery) {
    const Vec3 up = step.body.rotation * Axis::Up;
    const Vec3 top = step.body.ToWorld(hub) + up * suspensionDistance;
    // Measured from the top of the travel. By default, at scale 1, the ray is 0.35 + 0.5 = 0.85
    // long at rest and 1.2 with the wheel fully down.
    const float restLength = suspensionDistance + radius * scale;
    float length = restLength + suspensionDistance;
    const Extent swept = Extent{top, top}.Joined({top - up * length, top - up * length});
    const LayerMask layers = Use<Physics>().Rules().TouchedBy(Self().Layer());

    ground.reset();
    load = 0;
    for (const SceneryPiece& piece : scenery) {
        if (!piece.extent.Overlaps(swept) || piece.collider->IsTrigger()) continue;
        if (!HasLayer(layers, piece.collider->Self().Layer())) continue;
        const auto hit = piece.shape->Raycast(piece.pose, top, -up, length);
        if (!hit || hit->normal.y < SteepestGround) continue;
        ground = GroundHit{*hit, piece.collider};
        // Shortening the ray means that a later piece has to be nearer to be hit, so the nearest
        // ground wins.
        length = hit->distance;
    }
    if (!ground) return;

    const float omega = 2 * Pi * bounceFrequency;
    // The speed that gravity adds in one step is taken off, so that the damper does not work
    // against it.
    const float closing = -glm::dot(motion.VelocityAt(ground->point) - step.gravity * step.seconds, ground->normal);
    // At rest length the spring just cancels gravity. At 1.5 bounces a second omega is about 9.42,
    // so 0.1 m of compression adds about 8.9 m/s².
    const float spring = glm::length(step.gravity) + omega * omega * (restLength - length);
    // The suspension can push but not pull, hence the floor of 0.
    load = step.carriedMass * std::max(spring + 2 * dampingRatio * omega * closing, 0.f);
    rolling = Normalized(ProjectOnPlane(step.body.rotation * Axis::Forward, ground->normal));
}

void Wheel::Bear(const Step& step, BodyMotion& motion, std::vector<TractionLimit>& limits) {
    // This covers the lack of ground too, since FindGround clears the load before it searches.
    if (load <= 0) return;
    const float pressure = load * step.seconds;
    // Pushing first lets the sliding below include what the suspension does to the body.
    motion.Push(ground->normal * pressure, ground->point);

    const Vec3 sliding = motion.VelocityAt(ground->point);
    const Vec3 sideways = glm::cross(ground->normal, rolling);
    const float sideGrip = pressure * sidewaysFriction.Grip(glm::dot(sliding, sideways));
    const float height = glm::dot(motion.centerOfMass - ground->point, ground->normal);
    // With the centre of mass 1 m up, the sideways impulse acts 0.7 m above the ground, which
    // leaves a lever of 0.3 m.
    limits.push_back({ground->point + ground->normal * height * (1 - RollLever), sideways, -sideGrip, sideGrip});

    const float impulsePerTorque = step.seconds / (radius * scale);
    const float drive = motorTorque * impulsePerTorque;
    const float hold = (std::max(brakeTorque, 0.f) + dampingRate * std::abs(spin)) * impulsePerTorque;
    // A wheel held harder than its grip at no slip locks, and its grip then follows the sliding
    // speed. A turning wheel keeps the grip of no slip.
    const bool locked = hold > pressure * forwardFriction.Grip(0);
    const float grip = pressure * forwardFriction.Grip(locked ? glm::dot(sliding, rolling) : 0);
    // Drive shifts the range and hold widens it: drive 30, hold 10 and grip 35 allow 20 to 35.
    limits.push_back({ground->point, rolling, Clamp(drive - hold, -grip, grip), Clamp(drive + hold, -grip, grip)});
}

void Wheel::Roll(const Step& step, const BodyMotion& motion) {
    const float worldRadius = radius * scale;
    if (ground) {
        spin = glm::dot(motion.VelocityAt(ground->point), rolling) / worldRadius;
        return;
    }
    // Half the mass times the radius squared is the inertia of a solid disc, 2.5 for a mass of 20
    // and a radius of 0.5.
    const float spinPerTorque = step.seconds / (0.5f * mass * worldRadius * worldRadius);
    spin = MoveTowards(spin + motorTorque * spinPerTorque, 0,
                       (std::max(brakeTorque, 0.f) + dampingRate * std::abs(spin)) * spinPerTorque);
}

}  // namespace Engine
