#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/CollisionRules.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

class RigidBody;

/// Knows where every running collider belongs: to a rigid body, or among the scenery. Colliders are filed only when
/// they are next needed, so an object may be put together and placed in any order.
class ColliderIndex {
public:
    using ShapeVisitor = std::function<void(Collider&, const Shape&, const Pose&)>;

    explicit ColliderIndex(const CollisionRules& rules) : rules(rules) {}

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Takes the collider out, if it is in, and has it filed afresh.
    void Refile(Collider& collider);
    void Remove(Collider& collider);

    /// Looks for colliders whose objects have been moved, scaled, reparented or put on another layer.
    void NoticeChanges();
    void FilePending();

    /// Visits at least the shapes that come within `radius` of the ray.
    void ForEachAlong(const Ray& ray, float length, float radius, LayerMask layers, const ShapeVisitor& visit);
    std::vector<SceneryPiece> SceneryWithin(const Extent& area) { return simulation.SceneryWithin(area); }
    std::vector<Touch> TriggerOverlaps() const;

    const std::vector<RigidBody*>& Bodies() const { return bodies; }
    Simulation& GetSimulation() { return simulation; }

private:
    struct Entry {
        Collider* collider;
        int layer;
        std::uint32_t poseVersion;
        Vec3 scale;
        /// Empty for part of a body.
        std::unique_ptr<SceneryProxy> scenery;
    };

    void File(Collider& collider);
    static bool KeepUp(Entry& entry);
    void AppendOverlaps(Collider& trigger, std::vector<Touch>& overlaps) const;

    const CollisionRules& rules;
    Simulation simulation;
    std::vector<RigidBody*> bodies;
    std::vector<Entry> entries;
    std::vector<Collider*> triggers;
    std::vector<Collider*> pending;
};

}  // namespace Engine
