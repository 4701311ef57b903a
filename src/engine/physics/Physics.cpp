/*
 * Answers ray and sphere casts against the indexed colliders and runs the physics step. Both kinds
 * of cast share one helper that gathers the hits, merges those of one collider and sorts them; the
 * single-hit versions take the front of that list, so they cost as much as the full ones. A step
 * prepares the bodies, advances the simulation once, reads the results back and then reports
 * touches, in that order. Between steps the bodies are only shown, partway between two poses.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

constexpr float LongestCast = 10000;

/// A ray is a cast without a radius.
std::vector<CastHit> Cast(Ray ray, std::optional<float> radius, float length, LayerMask layers, Triggers triggers) {
    std::vector<CastHit> hits;
    ray.direction = Normalized(ray.direction);
    length = std::min(length, LongestCast);
    // The negated comparison also turns away a NaN length, which std::min lets through. An
    // infinite length has already become LongestCast.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vec3{0} || !(length >= 0)) return hits;

    const auto test = [&](Collider& collider, const Shape& shape, const Pose& pose) {
        if (triggers == Triggers::Ignore && collider.IsTrigger()) return;
        const auto hit = radius ? shape.SphereCast(pose, ray.origin, *radius, ray.direction, length)
                                : shape.Raycast(pose, ray.origin, ray.direction, length);
        if (!hit) return;
        // The visitor may get the same collider again with another shape. The nearer hit wins:
        // distances of 5 and then 3 leave one entry at 3.
        const auto known = std::ranges::find(hits, &collider, &CastHit::collider);
        if (known == hits.end()) {
            hits.push_back({*hit, &collider, &collider.Self(), &collider.BodyObject()});
        } else if (hit->distance < known->distance) {
            // Assigning through the base replaces point, normal and distance and keeps the
            // pointers, which are the same for this collider.
            static_cast<SurfaceHit&>(*known) = *hit;
        }
    };
    Use<Physics>().Index().ForEachAlong(ray, length, radius.value_or(0), layers, test);
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::optional<CastHit> Nearest(const std::vector<CastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

}  // namespace

Physics::Physics() : index(std::make_unique<ColliderIndex>(rules)), reporter(std::make_unique<ContactReporter>()) {
    if (const auto listed = Resources::Find<CollisionRules>(CollisionRules::Path)) rules = *listed;
}

// Defined here because the unique_ptr members need the complete types to delete them.
Physics::~Physics() = default;

std::optional<CastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Nearest(RaycastAll(ray, length, layers, triggers));
}

std::vector<CastHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Cast(ray, std::nullopt, length, layers, triggers);
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                           Triggers triggers) {
    return Nearest(SphereCastAll(ray, radius, length, layers, triggers));
}

std::vector<CastHit> Physics::SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                            Triggers triggers) {
    return Cast(ray, radius, length, layers, triggers);
}

std::vector<Vec3> Physics::SceneryTriangles(const Extent& area, LayerMask layers) {
    ColliderIndex& index = Use<Physics>().Index();
    index.FilePending();
    std::vector<Vec3> corners;
    for (const SceneryPiece& piece : index.SceneryWithin(area)) {
        if (!piece.collider->IsTrigger() && HasLayer(layers, piece.collider->Self().Layer())) {
            piece.shape->AppendTriangles(piece.pose, corners);
        }
    }
    return corners;
}

void Physics::PhysicsStep() {
    index->NoticeChanges();
    index->FilePending();
    // With no bodies left, the step still runs until the reporter is idle, so that it gets its
    // call to Report.
    if (index->Bodies().empty() && reporter->IsIdle()) return;

    // Every body hands over its motion before the one shared step, and none reads back until that
    // step is done.
    for (RigidBody* body : index->Bodies()) body->PrepareStep(Clock::Delta());
    index->GetSimulation().Step(Clock::Delta());
    for (RigidBody* body : index->Bodies()) body->FinishStep();
    reporter->Report(index->GetSimulation().Touches(), index->TriggerOverlaps());
}

void Physics::BeforeUpdate() {
    for (RigidBody* body : index->Bodies()) body->Show(Clock::StepFraction());
}

}  // namespace Engine
