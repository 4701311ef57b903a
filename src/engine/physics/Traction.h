#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Engine {

class Fields;

/// How hard a tyre holds on, as a share of its load, by how fast it slides (m/s): fully up to the extremum, then
/// fading to the asymptote.
struct FrictionCurve {
    float extremumSlip = 1;
    float extremumValue = 1;
    float asymptoteSlip = 6;
    float asymptoteValue = 0.8f;
    float stiffness = 1;  ///< scales the whole curve; the ground's contribution

    void Describe(Fields& fields);
    float Grip(float slip) const;
};

/// A rigid body's motion, copied out of the simulation so that its wheels can work on it together.
struct BodyMotion {
    Vec3 centerOfMass{0};
    Vec3 velocity{0};
    Vec3 spin{0};
    float inverseMass = 0;
    glm::mat3 inverseInertia{0};

    Vec3 VelocityAt(const Vec3& point) const { return velocity + glm::cross(spin, point - centerOfMass); }
    void Push(const Vec3& impulse, const Vec3& point) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * glm::cross(point - centerOfMass, impulse);
    }
};

/// One direction in which a tyre resists sliding, with the least and the most impulse it can pass in this step.
struct TractionLimit {
    Vec3 point{0};
    Vec3 direction{0};
    float least = 0;
    float most = 0;
};

/// Applies the impulses, each within its limit, that come closest to stopping all sliding. Solving the wheels together
/// rather than as separate forces is what lets a braked vehicle stand still on a slope.
void SolveTraction(BodyMotion& body, std::span<const TractionLimit> limits);

}  // namespace Engine
