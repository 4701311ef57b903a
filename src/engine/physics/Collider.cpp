/*
 * Keeps the ColliderIndex informed: enabling a collider or changing what its filing depends on
 * puts it in line to be filed again, and disabling takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", isTrigger);
    fields.Optional("material", material);
}

void Collider::OnEnable() {
    Invalidate();
}

void Collider::OnDisable() {
    Use<Physics>().Index().Remove(*this);
}

void Collider::SetTrigger(bool value) {
    // Setting the same value again costs no rebuilding.
    if (std::exchange(isTrigger, value) != value) Invalidate();
}

Object& Collider::BodyObject() const {
    return body ? body->Self() : Self();
}

Pose Collider::WorldPose() const {
    return {Self().Position(), Self().Rotation()};
}

void Collider::Invalidate() {
    // A collider that is not running has no place in the index; OnEnable files it later.
    if (IsRunning()) Use<Physics>().Index().Refile(*this);
}

}  // namespace Engine
