/*
 * Sorts colliders into rigid bodies and scenery, and answers casts and trigger checks from that
 * order. Refile takes a collider out and puts it in `pending`; FilePending later builds its
 * shapes, finds its body and records an Entry. NoticeChanges compares those entries with their
 * objects and sends back what no longer fits. A body's proxy is dropped whenever a filed collider
 * joins or leaves it.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Passes over bodies that are not running, so their colliders fall to a running one higher up, or
// become scenery.
RigidBody* BodyAbove(const Object& start) {
    for (const Object* object = &start; object; object = object->Parent()) {
        if (RigidBody* body = object->Get<RigidBody>(); body && body->IsRunning()) return body;
    }
    return nullptr;
}

float ReachOf(const Collider& collider) {
    float reach = 0;
    for (const Shape& shape : collider.Shapes()) reach = std::max(reach, shape.Reach());
    return reach;
}

/// How far from its body's origin a collider can get when the objects between them turn.
float ReachInBody(const Collider& collider) {
    // Adding up the distances gives a bound that holds however the objects between are turned: a
    // reach of 1 on an object 2 from its parent, itself 3 from the body, makes 6. The collider's
    // body must be set already, since BodyObject() ends the climb.
    float reach = ReachOf(collider);
    for (const Object* object = &collider.Self(); object != &collider.BodyObject(); object = object->Parent()) {
        reach += glm::distance(object->Position(), object->Parent()->Position());
    }
    return reach;
}

bool Within(Vec3 a, Vec3 b, float distance) {
    return glm::dot(a - b, a - b) <= distance * distance;
}

bool PassesNear(const Ray& ray, float length, Vec3 point, float distance) {
    // Takes the point's nearest spot on the ray, held between its ends: with a length of 10, a
    // point abreast of 14 is measured from 10. The direction must have unit length.
    return Within(ray.At(Clamp(glm::dot(point - ray.origin, ray.direction), 0, length)), point, distance);
}

bool Overlap(const Collider& a, const Collider& b) {
    const Pose poseA = a.WorldPose(), poseB = b.WorldPose();
    for (const Shape& shapeA : a.Shapes()) {
        for (const Shape& shapeB : b.Shapes()) {
            if (shapeA.Overlaps(poseA, shapeB, poseB)) return true;
        }
    }
    return false;
}

}  // namespace

void ColliderIndex::Add(RigidBody& body) {
    bodies.push_back(&body);
    // Colliders filed before this body came may belong to it now.
    for (Collider* collider : body.Self().GetAllBelow<Collider>()) collider->Invalidate();
}

void ColliderIndex::Remove(RigidBody& body) {
    // Walks a copy, because Refile erases from the body's own list.
    for (Collider* collider : std::vector(body.colliders)) Refile(*collider);
    body.proxy.reset();
    std::erase(bodies, &body);
}

void ColliderIndex::Refile(Collider& collider) {
    Remove(collider);
    pending.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // A pending collider has been taken out of the other lists already, so there is nothing more
    // to undo.
    if (std::erase(pending, &collider)) return;
    std::erase(triggers, &collider);
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    if (RigidBody* body = std::exchange(collider.body, nullptr)) {
        std::erase(body->colliders, &collider);
        body->proxy.reset();
    }
}

void ColliderIndex::NoticeChanges() {
    std::vector<Collider*> changed;
    for (Entry& entry : entries) {
        if (!KeepUp(entry)) changed.push_back(entry.collider);
    }
    // Refiling erases entries, so it waits until the walk over them is done.
    for (Collider* collider : changed) Refile(*collider);
}

/// Follows a mere move; gives false after a change that calls for filing the collider afresh.
bool ColliderIndex::KeepUp(Entry& entry) {
    const Object& object = entry.collider->Self();
    if (object.Layer() != entry.layer) return false;
    if (!entry.scenery) return object.IsWithin(entry.collider->BodyObject());
    if (std::exchange(entry.poseVersion, object.PoseVersion()) == entry.poseVersion) return true;
    // The scale is worked into the shapes, so a change of it needs new ones, while a move or turn
    // just places the proxy anew.
    if (BodyAbove(object) || !Within(object.WorldScale(), entry.scale, 0.001f)) return false;
    entry.scenery->Place(entry.collider->WorldPose());
    return true;
}

void ColliderIndex::FilePending() {
    // The list is emptied first, so that a collider refiled meanwhile lands in the new list and
    // not in the one being walked.
    for (Collider* collider : std::exchange(pending, {})) Log::Guarded("a collider", [&] { File(*collider); });
}

void ColliderIndex::File(Collider& collider) {
    const Object& object = collider.Self();
    Entry entry{&collider, object.Layer(), object.PoseVersion(), object.WorldScale(), nullptr};
    collider.shapes = collider.BuildShapes(entry.scale);
    collider.body = BodyAbove(object);
    for (const Shape& shape : collider.shapes) Simulation::Label(shape, collider, rules.TouchedBy(entry.layer));

    if (RigidBody* body = collider.body) {
        body->colliders.push_back(&collider);
        // The reach only grows here and stays when a collider leaves. Too large a value costs some
        // needless checks but misses nothing.
        body->reach = std::max(body->reach, ReachInBody(collider));
        body->proxy.reset();
    } else {
        entry.scenery = std::make_unique<SceneryProxy>(simulation, collider);
    }
    if (collider.IsTrigger()) triggers.push_back(&collider);
    entries.push_back(std::move(entry));
}

void ColliderIndex::ForEachAlong(const Ray& ray, float length, float radius, LayerMask layers,
                                 const ShapeVisitor& visit) {
    // Brings in colliders enabled or changed since the last filing. `visit` must not enable or
    // disable bodies or colliders, as their lists are being walked.
    FilePending();
    for (const SceneryPiece& piece : simulation.SceneryAlong(ray, length, radius)) {
        if (HasLayer(layers, piece.collider->Self().Layer())) visit(*piece.collider, *piece.shape, piece.pose);
    }
    for (const RigidBody* body : bodies) {
        if (!PassesNear(ray, length, body->Self().Position(), body->reach + radius)) continue;
        for (Collider* collider : body->colliders) {
            if (!HasLayer(layers, collider->Self().Layer())) continue;
            const Pose pose = collider->WorldPose();
            for (const Shape& shape : collider->shapes) visit(*collider, shape, pose);
        }
    }
}

// Pending colliders are not seen here, so FilePending has to come first.
std::vector<Touch> ColliderIndex::TriggerOverlaps() const {
    std::vector<Touch> overlaps;
    for (Collider* trigger : triggers) AppendOverlaps(*trigger, overlaps);
    return overlaps;
}

void ColliderIndex::AppendOverlaps(Collider& trigger, std::vector<Touch>& overlaps) const {
    const LayerMask layers = rules.TouchedBy(trigger.Self().Layer());
    if (!layers) return;
    const Vec3 position = trigger.Self().Position();
    const float reach = ReachOf(trigger);
    for (const RigidBody* body : bodies) {
        // Compares spheres before shapes: a trigger of reach 2 and a body of reach 3 are skipped
        // when more than 5 apart.
        if (body == trigger.body || !Within(position, body->current.position, reach + body->reach)) continue;
        for (Collider* solid : body->colliders) {
            if (!solid->IsTrigger() && HasLayer(layers, solid->Self().Layer()) && Overlap(trigger, *solid)) {
                overlaps.push_back({trigger, solid});
            }
        }
    }
}

}  // namespace Engine
