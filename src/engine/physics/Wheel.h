#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/physics/Traction.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Collider;
class RigidBody;
struct SceneryPiece;

/// A sprung, driven and braked wheel of the RigidBody above it, rolling along that body's forward axis. Its object
/// marks the hub of the vehicle at rest on level ground, and is fixed to the body. Wheels stand on scenery only, so
/// vehicles never climb each other.
class Wheel : public Behaviour {
public:
    struct GroundHit : SurfaceHit {
        Ref<Collider> collider;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Revolutions a minute, negative backward.
    float Rpm() const { return spin * 60 / (2 * Pi); }
    bool IsGrounded() const { return ground.has_value(); }
    const std::optional<GroundHit>& Ground() const { return ground; }

    float radius = 0.5f;
    /// How far the hub may travel up or down.
    float suspensionDistance = 0.35f;
    /// The suspension is given by how the vehicle bounces, so that it suits any mass and any number of wheels.
    float bounceFrequency = 1.5f;
    float dampingRatio = 0.55f;
    /// Only matters off the ground, where nothing else slows the wheel's turning.
    float mass = 20;

    float motorTorque = 0;
    float brakeTorque = 0;
    /// The torque lost for each radian a second.
    float dampingRate = 0;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

private:
    friend class RigidBody;

    struct Step {
        Pose body;
        Vec3 gravity;
        float carriedMass;
        float seconds;
    };

    float Reach() const { return glm::length(hub) + radius * scale + suspensionDistance; }
    void FindGround(const Step& step, const BodyMotion& motion, std::span<const SceneryPiece> scenery);
    void Bear(const Step& step, BodyMotion& motion, std::vector<TractionLimit>& limits);
    void Roll(const Step& step, const BodyMotion& motion);

    Ref<RigidBody> body;
    Vec3 hub{0};
    float scale = 1;

    std::optional<GroundHit> ground;
    Vec3 rolling{0, 0, 1};
    float load = 0;
    float spin = 0;
};

}  // namespace Engine
