/*
 * Runs Bullet's world, decides which shapes may touch, and reports contacts and nearby scenery.
 * Label stores a shape's collider, layer and mask in its user fields, which the filters and
 * ColliderOf read back later. Pairs are sifted twice: PairFilter looks at whole objects, then
 * PartsTouch at the layers of single shapes. Scenery objects point to their SceneryPiece, and the
 * two searches copy those pieces out of the broadphase. Scenery sleeps, so its bounds change only
 * when SceneryProxy updates them itself.
 */
#include "engine/physics/bullet/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// Points this close already count as a contact, so that one at rest does not flicker.
constexpr float TouchingDistance = 0.03f;

// Only the mask of the first is asked, so the masks of two layers have to agree with each other.
bool LayersTouch(const btCollisionShape* a, const btCollisionShape* b) {
    return HasLayer(static_cast<LayerMask>(a->getUserIndex2()), b->getUserIndex());
}

/// Bullet tries each part of a body against the other shape in turn, and this is asked for every such pair.
bool PartsTouch(const btCollisionShape* a, const btCollisionShape* b) {
    return a->isCompound() || b->isCompound() || LayersTouch(a, b);
}

// Layers are left to PartsTouch, since the parts of one body may lie on different ones. Pairs in
// which neither side can be pushed are dropped here.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
        return a->hasContactResponse() && b->hasContactResponse() &&
               !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
};

/// Only scenery has its piece as the user pointer.
struct SceneryGatherer : btBroadphaseRayCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        const void* piece = static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer();
        // The piece is copied, so a result does not follow scenery that moves later, and its
        // collider and shape still belong to others.
        if (piece) pieces.push_back(*static_cast<const SceneryPiece*>(piece));
        return true;
    }

    std::vector<SceneryPiece> pieces;
};

Collider* ColliderOf(const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        // The clamp turns an index outside the range, such as Bullet's -1 for none, into an
        // existing child. It needs at least one child, and PairFilter keeps bodies without parts
        // out of contacts.
        shape = compound.getChildShape(std::clamp(part, 0, compound.getNumChildShapes() - 1));
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

}  // namespace

// The order matters: the world takes pointers to the members above it, so it comes last and is
// destroyed first.
struct Simulation::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : parts(std::make_unique<Parts>()) {
    // Both callbacks are globals of Bullet, shared by every simulation in the process.
    gCompoundChildShapePairCallback = PartsTouch;
    gCompoundCompoundChildShapePairCallback = PartsTouch;
    parts->world.getPairCache()->setOverlapFilterCallback(&parts->filter);
    // Bullet now refreshes the bounds of active objects alone in each step, which spares the
    // sleeping scenery.
    parts->world.setForceUpdateAllAabbs(false);
    parts->world.setGravity({0, 0, 0});  // The bodies add their own.
}

Simulation::~Simulation() = default;

void Simulation::Label(const Shape& shape, Collider& collider, LayerMask touches) {
    shape.Native().setUserPointer(&collider);
    shape.Native().setUserIndex(collider.Self().Layer());
    shape.Native().setUserIndex2(static_cast<int>(touches));
}

void Simulation::Step(float seconds) {
    // With 0 substeps Bullet takes the whole time as a single step instead of cutting it into
    // fixed ones.
    parts->world.stepSimulation(seconds, 0);
}

std::vector<Touch> Simulation::Touches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < parts->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *parts->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points that are slightly apart: one at 0.02 counts as touching, one at
            // 0.05 does not.
            if (point.getDistance() > TouchingDistance) continue;
            touches.push_back({ColliderOf(*manifold.getBody0(), point.m_index0),
                               ColliderOf(*manifold.getBody1(), point.m_index1),
                               FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            // One point is enough, so a manifold gives at most one touch.
            break;
        }
    }
    return touches;
}

std::vector<SceneryPiece> Simulation::SceneryWithin(const Extent& area) const {
    SceneryGatherer gatherer;
    // The broadphase compares bounding boxes, so a piece found here may still miss the area
    // itself.
    parts->broadphase.aabbTest(ToBullet(area.min), ToBullet(area.max), gatherer);
    // A member is not moved out on return by itself, so without the move the vector would be
    // copied.
    return std::move(gatherer.pieces);
}

std::vector<SceneryPiece> Simulation::SceneryAlong(const Ray& ray, float length, float radius) const {
    // A ray no longer than its radius becomes a box around the origin, which also covers a length
    // of 0. Length 0.2 and radius 0.5 give a reach of 0.7.
    if (length <= radius) return SceneryWithin(Extent::Around(ray.origin, radius + length));
    SceneryGatherer gatherer;
    // Bullet's ray test reads these fields from the callback, so they have to be filled in before
    // the call. The length is counted in units of the direction, which should therefore be of
    // length 1.
    gatherer.m_lambda_max = length;
    for (int axis = 0; axis < 3; ++axis) {
        // The large number stands in for an infinite inverse on an axis along which the ray does
        // not move.
        gatherer.m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        gatherer.m_signs[axis] = gatherer.m_rayDirectionInverse[axis] < 0;
    }
    parts->broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.At(length)), gatherer, ToBullet(Vec3{-radius}),
                              ToBullet(Vec3{radius}));
    return std::move(gatherer.pieces);
}

btDiscreteDynamicsWorld& Simulation::Native() const {
    return parts->world;
}

SceneryProxy::SceneryProxy(Simulation& simulation, Collider& collider)
    : simulation(simulation), objects(collider.Shapes().size()) {
    const Pose pose = collider.WorldPose();
    for (const Shape& shape : collider.Shapes()) pieces.push_back({&collider, &shape, pose, shape.WorldExtent(pose)});
    // A second loop, because adding pieces may move the earlier ones in memory and the user
    // pointers need their final addresses.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        btCollisionObject& object = objects[i];
        object.setUserPointer(&pieces[i]);
        object.setCollisionShape(&pieces[i].shape->Native());
        object.setWorldTransform(ToBullet(pieces[i].shape->Placed(pose)));
        // A trigger causes no contacts but stays in the broadphase, so searches still return it
        // and callers such as Wheel skip it themselves.
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (collider.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object.setFriction(1);
        // Asleep, the object is passed over when the world refreshes bounds, so Place has to do
        // that.
        object.forceActivationState(ISLAND_SLEEPING);
        simulation.Native().addCollisionObject(&object);
    }
}

SceneryProxy::~SceneryProxy() {
    // The world holds plain pointers to these objects, so they have to leave it before the vector
    // frees them.
    for (btCollisionObject& object : objects) simulation.Native().removeCollisionObject(&object);
}

void SceneryProxy::Place(const Pose& pose) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].pose = pose;
        pieces[i].extent = pieces[i].shape->WorldExtent(pose);
        objects[i].setWorldTransform(ToBullet(pieces[i].shape->Placed(pose)));
        // Comes after the new transform, from which the bounds are computed.
        simulation.Native().updateSingleAabb(&objects[i]);
    }
}

}  // namespace Engine
