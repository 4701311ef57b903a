#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Shape.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class Collider;
class Object;
class Simulation;

/// Keeps a rigid body in the simulation. Poses are those of the body's object, while Bullet's are of its centre of
/// mass.
class BodyProxy {
public:
    struct Build {
        float mass;  ///< 0 for a kinematic body.
        Vec3 centerOfMass;
        float friction;
    };

    BodyProxy(Simulation& simulation, const Object& object, std::span<Collider* const> solids, const Build& build);
    ~BodyProxy();

    /// Keeps up with colliders whose objects have moved within the body.
    void FollowColliders();
    void Place(const Pose& pose);
    /// Moves a kinematic body in the coming step.
    void Carry(const Pose& from, const Pose& to);
    void SetMotion(Vec3 velocity, Vec3 angularVelocity);

    Pose ObjectPose() const;
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    /// About the world's axes.
    glm::mat3 InverseInertia() const;

private:
    struct Part {
        const Collider* collider;
        const Shape* shape;
        Pose pose;
    };

    Pose PoseInBody(const Collider& collider, const Shape& shape) const;

    Simulation& simulation;
    const Object& object;
    Pose center;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
};

}  // namespace Engine
