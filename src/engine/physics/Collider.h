#pragma once

#include <string>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class RigidBody;

/// Gives an object substance, on the object's layer. It is part of the nearest RigidBody on or above its object;
/// without one it is scenery, which may still be moved and is then found in its new place after the next physics step.
class Collider : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Ahead of game code, so that a cast made in an OnCreate already finds the scene.
    int Order() const override { return -100; }

    /// A trigger stops nothing and reports what enters it (ContactListener).
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// What the surface is made of, such as "Sand". It means nothing to the engine.
    const std::string& Material() const { return material; }
    /// Which of a painted surface's layers covers most of it at a point; -1 when it is not painted.
    virtual int PaintAt(Vec3 /*point*/) const { return -1; }

    /// Null for scenery.
    RigidBody* Body() const { return body; }
    /// The object that moves as a whole: the body's, or for scenery its own.
    Object& BodyObject() const;

    Pose WorldPose() const;
    const std::vector<Shape>& Shapes() const { return shapes; }

protected:
    /// The solids in the object's own frame, with its world scale worked in.
    virtual std::vector<Shape> BuildShapes(Vec3 scale) const = 0;
    /// Has them built anew before they are next needed.
    void Invalidate();

private:
    friend class ColliderIndex;

    bool isTrigger = false;
    std::string material;

    RigidBody* body = nullptr;
    std::vector<Shape> shapes;
};

}  // namespace Engine
