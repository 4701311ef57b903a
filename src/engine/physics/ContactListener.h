#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider;

/// Two solid colliders that have begun to touch.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Toward `own`.
};

/// A behaviour that also derives from this hears, after each physics step, of the colliders on its own object and,
/// beside a RigidBody, of all that belong to that body. Both parties hear, once for each pair of colliders.
class ContactListener {
public:
    /// A trigger notices the solid colliders of rigid bodies, kinematic ones too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not when one of the two was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// At least one of the two bodies is moved by the simulation.
    virtual void OnContact(const Contact&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
