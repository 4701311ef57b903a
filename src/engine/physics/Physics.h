#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/CollisionRules.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Module.h"

namespace Engine {

class Collider;
class ColliderIndex;
class ContactReporter;
class Object;

/// What a cast met. The pointers are good for the current frame.
struct CastHit : SurfaceHit {
    Collider* collider = nullptr;
    /// The object that the collider is on.
    Object* object = nullptr;
    /// The object of the collider's rigid body; for scenery, the same as `object`.
    Object* body = nullptr;
};

enum class Triggers { Hit, Ignore };

/// Steps the rigid bodies and answers casts. A cast sees bodies where they are shown; its direction may have any
/// length. Lists of hits hold each collider once, nearest first.
class Physics : public Module {
public:
    Physics();
    ~Physics() override;

    /// A ray does not hit a collider that it starts in.
    static std::optional<CastHit> Raycast(const Ray& ray, float length, LayerMask layers = AllLayers,
                                          Triggers triggers = Triggers::Hit);
    static std::vector<CastHit> RaycastAll(const Ray& ray, float length, LayerMask layers = AllLayers,
                                           Triggers triggers = Triggers::Hit);
    /// A sphere hits what it overlaps at its start, at distance 0.
    static std::optional<CastHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers = AllLayers,
                                             Triggers triggers = Triggers::Hit);
    static std::vector<CastHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers = AllLayers,
                                              Triggers triggers = Triggers::Hit);
    /// The solid scenery that reaches into `area`, as three corners to a triangle.
    static std::vector<Vec3> SceneryTriangles(const Extent& area, LayerMask layers);

    const CollisionRules& Rules() const { return rules; }
    ColliderIndex& Index() { return *index; }

    void PhysicsStep() override;
    void BeforeUpdate() override;

private:
    CollisionRules rules;
    std::unique_ptr<ColliderIndex> index;
    std::unique_ptr<ContactReporter> reporter;
};

}  // namespace Engine
