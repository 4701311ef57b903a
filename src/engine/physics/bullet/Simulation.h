#pragma once

#include <memory>
#include <vector>

#include "engine/physics/CollisionRules.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/Shape.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace Engine {

/// One shape of a collider that belongs to no body.
struct SceneryPiece {
    Collider* collider;
    const Shape* shape;
    Pose pose;  ///< Of the collider's object.
    Extent extent;
};

/// Bullet's world: it resolves contacts, moves the bodies and finds scenery by place.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// Tells the simulation whose a shape is and which layers it touches. Every shape needs this before it is added.
    static void Label(const Shape& shape, Collider& collider, LayerMask touches);

    void Step(float seconds);
    /// The contacts of the last step.
    std::vector<Touch> Touches() const;

    std::vector<SceneryPiece> SceneryWithin(const Extent& area) const;
    std::vector<SceneryPiece> SceneryAlong(const Ray& ray, float length, float radius) const;

    btDiscreteDynamicsWorld& Native() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Keeps a collider's shapes in the simulation as scenery.
class SceneryProxy {
public:
    SceneryProxy(Simulation& simulation, Collider& collider);
    ~SceneryProxy();

    void Place(const Pose& pose);

private:
    Simulation& simulation;
    std::vector<SceneryPiece> pieces;
    std::vector<btCollisionObject> objects;
};

}  // namespace Engine
