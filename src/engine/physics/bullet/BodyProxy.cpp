/*
 * Builds a Bullet body out of colliders' shapes and passes poses and motion between it and its
 * object. The center pose links the two: poses going in are multiplied by it, and those coming out
 * by its inverse. The body is in the world from construction to destruction. The simulation,
 * object, colliders and shapes are merely referred to, so they have to outlive the proxy.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Object.h"

namespace Engine {

BodyProxy::BodyProxy(Simulation& simulation, const Object& object, std::span<Collider* const> solids,
                     const Build& build)
    : simulation(simulation),
      object(object),
      center{build.centerOfMass},
      compound(std::make_unique<btCompoundShape>(false)) {
    for (const Collider* collider : solids) {
        for (const Shape& shape : collider->Shapes()) {
            parts.push_back({collider, &shape, PoseInBody(*collider, shape)});
            compound->addChildShape(ToBullet(parts.back().pose), &shape.Native());
        }
    }
    // A body without parts has no shape to derive inertia from, so it keeps the mass as its
    // inertia about each axis.
    btVector3 inertia = ToBullet(Vec3{build.mass});
    if (!parts.empty()) compound->calculateLocalInertia(build.mass, inertia);

    body = std::make_unique<btRigidBody>(build.mass, nullptr, compound.get(), inertia);
    // A body without parts gets no contact response, which makes the PairFilter of the simulation
    // drop its pairs.
    body->setCollisionFlags((build.mass == 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : 0) |
                            (parts.empty() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    body->setFriction(build.friction);
    body->setFlags(0);  // No gyroscopic force, which only makes long bodies tumble.
    body->setActivationState(DISABLE_DEACTIVATION);
    // Placed before it is added, because Bullet computes its bounds on adding.
    Place({object.Position(), object.Rotation()});
    simulation.Native().addRigidBody(body.get());
}

BodyProxy::~BodyProxy() {
    simulation.Native().removeRigidBody(body.get());
}

Pose BodyProxy::PoseInBody(const Collider& collider, const Shape& shape) const {
    // Goes from the shape's place in the world to one relative to the centre of mass, which is the
    // compound's origin.
    return (Pose{object.Position(), object.Rotation()} * center).Inverse() * shape.Placed(collider.WorldPose());
}

void BodyProxy::FollowColliders() {
    // Parts and the compound's children were added together, so one index serves both.
    for (int i = 0; i < std::ssize(parts); ++i) {
        Part& part = parts[i];
        const Pose pose = PoseInBody(*part.collider, *part.shape);
        // Small moves are skipped to save updating the compound. They are measured from the pose
        // last applied, so a slow drift still gets through once it adds up to 5 mm.
        if (glm::distance(pose.position, part.pose.position) < 0.005f &&
            Angle(pose.rotation, part.pose.rotation) < 0.2f) {
            continue;
        }
        part.pose = pose;
        compound->updateChildTransform(i, ToBullet(pose));
    }
}

void BodyProxy::Place(const Pose& pose) {
    body->setCenterOfMassTransform(ToBullet(pose * center));
}

void BodyProxy::Carry(const Pose& from, const Pose& to) {
    // Bullet derives a kinematic body's velocity from the difference between these two transforms
    // over the step, which lets contacts feel it move.
    body->setInterpolationWorldTransform(ToBullet(from * center));
    body->setWorldTransform(ToBullet(to * center));
}

void BodyProxy::SetMotion(Vec3 velocity, Vec3 angularVelocity) {
    body->setLinearVelocity(ToBullet(velocity));
    body->setAngularVelocity(ToBullet(angularVelocity));
}

Pose BodyProxy::ObjectPose() const {
    return FromBullet(body->getWorldTransform()) * center.Inverse();
}

Vec3 BodyProxy::Velocity() const {
    return FromBullet(body->getLinearVelocity());
}

Vec3 BodyProxy::AngularVelocity() const {
    return FromBullet(body->getAngularVelocity());
}

glm::mat3 BodyProxy::InverseInertia() const {
    const btMatrix3x3& tensor = body->getInvInertiaTensorWorld();
    // Bullet gives rows where glm takes columns, which makes no difference as the tensor is
    // symmetric.
    return {FromBullet(tensor[0]), FromBullet(tensor[1]), FromBullet(tensor[2])};
}

}  // namespace Engine
