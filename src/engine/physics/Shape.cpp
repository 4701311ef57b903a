/*
 * Builds collision shapes on top of Bullet and answers ray, sphere and overlap queries on them.
 * Each query first places the shape by its owner's pose and offset. Rays are then solved in the
 * shape's own frame, by the method that suits its type, while sphere casts run in world space.
 * Convex pairs are tested directly; against a mesh or height field, the triangles near the convex
 * shape are tested one by one. Two shapes that are both not convex are never found to overlap.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {

/// What Bullet's mesh and height-field shapes point to but do not own.
struct Shape::Storage {
    // Shape declares its storage before the native shape, so on destruction the native shape goes
    // first and never outlives the data it points to.
    std::vector<float> heights;
    btTriangleMesh triangles;
};

namespace {

constexpr float SmallestSize = 0.001f;
// Bullet pads a hull outward by its margin, so bodies meet it this far outside the given points.
constexpr float HullMargin = 0.02f;
constexpr int RoundShapeSamples = 48;

// The shape must be concave, as the cast is unchecked, and `within` is in the shape's own frame.
// The box only narrows the choice: triangles are passed whole, not cut to it.
template <class Visit>
void ForEachTriangle(const btCollisionShape& shape, const Extent& within, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&callback, ToBullet(within.min),
                                                                  ToBullet(within.max));
}

Extent ExtentOf(const btCollisionShape& shape, const Pose& pose) {
    btVector3 min, max;
    shape.getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

/// The point of `b` at which two convex shapes overlap.
std::optional<Vec3> ConvexOverlap(const btCollisionShape& a, const Pose& poseA, const btCollisionShape& b,
                                  const Pose& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&a), static_cast<const btConvexShape*>(&b), &simplex,
                               &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(poseA);
    input.m_transformB = ToBullet(poseB);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The detector gives no answer for shapes whose centres coincide.
    if (!result.m_hasResult) return poseB.position;
    // Shapes that just touch, at distance 0, count as overlapping.
    if (result.m_distance > 0) return std::nullopt;
    return FromBullet(result.m_pointInWorld);
}

// The first shape must be convex; the other may be of either kind.
std::optional<Vec3> Overlap(const btCollisionShape& convex, const Pose& pose, const btCollisionShape& other,
                            const Pose& otherPose) {
    // Comparing the boxes is cheap and spares distant pairs the costly test.
    if (!ExtentOf(convex, pose).Overlaps(ExtentOf(other, otherPose))) return std::nullopt;
    if (other.isConvex()) return ConvexOverlap(convex, pose, other, otherPose);

    std::optional<Vec3> point;
    // The triangles are looked up in the other shape's frame, so the convex shape's box is moved
    // there: at x = 12 beside an unturned mesh at x = 10, it is searched for around x = 2. The
    // walk cannot be stopped early, so once a point is found the remaining triangles are skipped.
    // The point is the first one found, not the deepest.
    ForEachTriangle(other, ExtentOf(convex, otherPose.Inverse() * pose), [&](const btVector3* corners) {
        if (!point) point = ConvexOverlap(convex, pose, btTriangleShape(corners[0], corners[1], corners[2]), otherPose);
    });
    return point;
}

// The three ray tests work in the shape's own frame. Bullet's test of convex shapes only converges on the answer,
// so boxes and spheres, which every shot and aiming ray meets, are solved exactly.

std::optional<SurfaceHit> RayBox(const Vec3& half, const Vec3& origin, const Vec3& direction, float length) {
    // The ray is inside the box while it is between both faces on every axis, so the last entry
    // and the first exit decide. With half size 1, a ray from x = -5 along +x enters at 4 and
    // leaves at 6, and hits at 4 with normal -x; a length of 3 lowers `leave` to 3 and gives no
    // hit. `enter` stays negative when the ray starts inside.
    float enter = -1, leave = length;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the faces would divide by almost zero. It either misses this slab for its
        // whole length or is never limited by it.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.f : 1.f;
        const float near = (side * half[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (near > enter) {
            enter = near;
            normal = Vec3(0);
            normal[axis] = side;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return SurfaceHit{origin + direction * enter, normal, enter};
}

std::optional<SurfaceHit> RaySphere(float radius, const Vec3& origin, const Vec3& direction, float length) {
    // `along` is how far down the ray the point nearest the centre lies, and half the chord is
    // taken off to get the entry. With radius 2 and a ray from x = -5 along +x, that is 5 - 2 = 3,
    // at x = -2. From inside the sphere the entry lies behind the origin, so the distance is
    // negative and nothing is hit.
    const float along = -glm::dot(origin, direction);
    const Vec3 closest = origin + direction * along;
    const float halfChordSquared = radius * radius - glm::dot(closest, closest);
    if (halfChordSquared < 0) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance < 0 || distance > length) return std::nullopt;
    const Vec3 point = origin + direction * distance;
    return SurfaceHit{point, point / radius, distance};
}

std::optional<SurfaceHit> RayAnyShape(btCollisionShape& shape, const Vec3& origin, const Vec3& direction,
                                      float length) {
    const btTransform from = ToBullet(Pose{origin}), to = ToBullet(Pose{origin + direction * length});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject object;
    btCollisionWorld::rayTestSingle(from, to, &object, &shape, btTransform::getIdentity(), result);
    // For a convex shape, a fraction of 0 means that the ray began inside it. On a mesh it is a
    // real hit, on a triangle right at the origin.
    if (!result.hasHit() || (shape.isConvex() && result.m_closestHitFraction <= 0)) return std::nullopt;
    return SurfaceHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * length};
}

/// Bullet's own ray walk over a height field splits and winds the cells differently from its contacts, and so misses
/// half of them. This one asks for the triangles that bodies really touch, a stretch of the ray at a time.
std::optional<SurfaceHit> RayHeightField(const btCollisionShape& field, const Vec3& origin, const Vec3& direction,
                                         float length) {
    // The slack gives the search box some thickness, as a ray along an axis would otherwise make
    // it flat.
    constexpr float Stretch = 10, Slack = 0.01f;
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromBullet(hitNormal);
            // The returned fraction becomes the new m_hitFraction, and Bullet then ignores
            // triangles farther away, so the stored normal belongs to the nearest hit so far.
            return fraction;
        }
        std::optional<Vec3> normal;
    } nearest(ToBullet(origin), ToBullet(origin + direction * length), btTriangleRaycastCallback::kF_FilterBackfaces);

    // Fractions refer to the whole ray, not to the stretch. On a ray of length 100, a hit at 12
    // sets the fraction to 0.12, and the walk ends before the stretch that starts at 20.
    for (float start = 0; start < length * nearest.m_hitFraction; start += Stretch) {
        const Vec3 a = origin + direction * start, b = origin + direction * std::min(start + Stretch, length);
        ForEachTriangle(field, {glm::min(a, b) - Slack, glm::max(a, b) + Slack},
                        [&](btVector3* corners) { nearest.processTriangle(corners, 0, 0); });
    }
    if (!nearest.normal) return std::nullopt;
    const float distance = length * nearest.m_hitFraction;
    return SurfaceHit{origin + direction * distance, *nearest.normal, distance};
}

/// Points whose hull is the convex shape, or close to it when the shape is round.
std::vector<btVector3> OutlinePoints(const btConvexShape& shape) {
    std::vector<btVector3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        points.resize(polyhedron.getNumVertices());
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points[i]);
        return points;
    }
    constexpr float GoldenAngle = 2.39996323f;
    // The directions spiral evenly from near the top (y = 0.979) to near the bottom (y = -0.979).
    // Each yields the surface point farthest that way, so the resulting hull lies slightly within
    // the round shape.
    for (int i = 0; i < RoundShapeSamples; ++i) {
        const float y = 1 - 2 * (i + 0.5f) / RoundShapeSamples, ring = std::sqrt(1 - y * y);
        const btVector3 direction(ring * std::cos(i * GoldenAngle), y, ring * std::sin(i * GoldenAngle));
        points.push_back(shape.localGetSupportingVertex(direction));
    }
    return points;
}

}  // namespace

Shape::Shape(std::unique_ptr<btCollisionShape> shape, const Vec3& offset, std::unique_ptr<Storage> storage)
    : storage(std::move(storage)), native(std::move(shape)), offset(offset) {
    // This needs `native` and `offset`, so it comes after the initializers. The farthest corner of
    // the box bounds the solid however the owner is turned: from (-1, -1, -1) to (3, 1, 1) the
    // reach is the length of (3, 1, 1), about 3.32.
    const Extent extent = WorldExtent({});
    reach = glm::length(glm::max(glm::abs(extent.min), glm::abs(extent.max)));
}

Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;

Shape Shape::Box(const Vec3& center, const Vec3& size) {
    // Bullet wants half sizes. A size of (2, -4, 0) becomes (1, 2, 0.0005), so a mirrored or flat
    // box still has some volume.
    return {std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size), SmallestSize) * 0.5f)), center, nullptr};
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    return {std::make_unique<btSphereShape>(std::max(radius, SmallestSize)), center, nullptr};
}

Shape Shape::Capsule(const Vec3& center, float radius, float height) {
    // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 leave 1.
    // A height below two radii gives 0, which is a sphere.
    return {std::make_unique<btCapsuleShape>(std::max(radius, SmallestSize), std::max(height - 2 * radius, 0.f)),
            center, nullptr};
}

Shape Shape::ConvexHull(std::span<const Vec3> points) {
    Vec3 center(0);
    // The mean of the points lies within their hull, so the shape's position is a point of the
    // solid, as ConvexOverlap assumes when it falls back on it. The offset puts the hull back
    // where the points were.
    for (const Vec3& point : points) center += point / static_cast<float>(points.size());
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) hull->addPoint(ToBullet(point - center), false);
    hull->optimizeConvexHull();
    hull->setMargin(HullMargin);
    // The local box depends on both the points and the margin, so it is worked out once, after
    // both are final.
    hull->recalcLocalAabb();
    return {std::move(hull), center, nullptr};
}

Shape Shape::Mesh(std::span<const Vec3> corners) {
    auto storage = std::make_unique<Storage>();
    // One or two corners left over at the end are ignored: 7 corners make 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        storage->triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    // The constructor builds its search tree from the triangles, so they must all be in by now.
    // Moving the storage pointer afterwards leaves the triangles at the same address.
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(&storage->triangles, true);
    return {std::move(mesh), Vec3(0), std::move(storage)};
}

Shape Shape::HeightField(std::vector<float> heights, int columns, const Vec2& corner, const Vec2& spacing) {
    // There must be at least one height and one column. A last row that is not full is left out.
    const int rows = static_cast<int>(heights.size()) / columns;
    // Measured before the heights are moved away.
    const auto [low, high] = std::ranges::minmax(heights);
    auto storage = std::make_unique<Storage>();
    storage->heights = std::move(heights);
    // Bullet keeps only a pointer to the heights, so it must get the stored copy. The 1 makes y
    // the upward axis.
    auto field =
        std::make_unique<btHeightfieldTerrainShape>(columns, rows, storage->heights.data(), low, high, 1, false);
    field->setLocalScaling({spacing.x, 1, spacing.y});
    field->setUseDiamondSubdivision(true);
    // Bullet centres a height field on the middle of its box, upwards too. With 5 columns, 3 rows,
    // corner (10, 20) and spacing 2, the middle is (14, 22); heights from 2 to 6 put the centre at
    // y = 4.
    const Vec2 middle = corner + spacing * Vec2(columns - 1, rows - 1) * 0.5f;
    return {std::move(field), Vec3(middle.x, (low + high) / 2, middle.y), std::move(storage)};
}

std::optional<SurfaceHit> Shape::Raycast(const Pose& owner, const Vec3& origin, const Vec3& direction,
                                         float length) const {
    const Pose pose = Placed(owner);
    // Poses have no scale, so lengths and distances are the same in both frames, and only the
    // point and normal have to be turned back.
    const Vec3 from = pose.ToLocal(origin), along = glm::conjugate(pose.rotation) * direction;
    // Cutting off the part of the ray that cannot reach the shape keeps the answer precise.
    const float useful = std::min(length, glm::distance(origin, owner.position) + reach);
    std::optional<SurfaceHit> hit;
    if (native->getShapeType() == BOX_SHAPE_PROXYTYPE)
        hit = RayBox(FromBullet(static_cast<btBoxShape&>(*native).getHalfExtentsWithMargin()), from, along, length);
    else if (native->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        hit = RaySphere(static_cast<btSphereShape&>(*native).getRadius(), from, along, length);
    else if (native->getShapeType() == TERRAIN_SHAPE_PROXYTYPE)
        hit = RayHeightField(*native, from, along, useful);
    else
        hit = RayAnyShape(*native, from, along, useful);
    if (!hit) return std::nullopt;
    return SurfaceHit{pose.ToWorld(hit->point), pose.rotation * hit->normal, hit->distance};
}

std::optional<SurfaceHit> Shape::SphereCast(const Pose& owner, const Vec3& origin, float radius, const Vec3& direction,
                                            float length) const {
    const btSphereShape sphere(std::max(radius, SmallestSize));
    const Pose pose = Placed(owner);
    // Tested before the sweep, which is not relied on for a start in contact. There is no surface
    // to meet here, so the normal simply faces back along the cast.
    if (const auto point = Overlap(sphere, {origin}, *native, pose)) return SurfaceHit{*point, -direction, 0};
    if (length <= 0) return std::nullopt;

    const btTransform from = ToBullet(Pose{origin}), to = ToBullet(Pose{origin + direction * length});
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject object;
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, native.get(), ToBullet(pose), result, 0);
    if (!result.hasHit()) return std::nullopt;
    // The distance is how far the sphere's centre travels, not how far away the point is: a sphere
    // of radius 1 heading for a wall 10 ahead stops at 9.
    return SurfaceHit{FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      result.m_closestHitFraction * length};
}

bool Shape::Overlaps(const Pose& owner, const Shape& other, const Pose& otherOwner) const {
    if (native->isConvex()) return Overlap(*native, Placed(owner), *other.native, other.Placed(otherOwner)).has_value();
    // Overlap needs a convex shape first, so a mesh asks the other way round. The swapped call
    // takes the branch above, and so this recurses only once.
    return other.native->isConvex() && other.Overlaps(otherOwner, *this, owner);
}

Extent Shape::WorldExtent(const Pose& owner) const {
    return ExtentOf(*native, Placed(owner));
}

void Shape::AppendTriangles(const Pose& owner, std::vector<Vec3>& corners) const {
    const Pose pose = Placed(owner);
    const auto append = [&](const btVector3* triangle) {
        for (int i = 0; i < 3; ++i) corners.push_back(pose.ToWorld(FromBullet(triangle[i])));
    };
    if (!native->isConvex()) {
        // The shape's whole box is searched, so that no triangle is left out.
        ForEachTriangle(*native, ExtentOf(*native, {}), append);
        return;
    }
    const std::vector<btVector3> points = OutlinePoints(static_cast<btConvexShape&>(*native));
    btConvexHullComputer hull;
    // The hull is computed anew to get faces from bare points. The two zeros ask for no shrinking.
    hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Each face is cut into a fan around its first corner. A face A, B, C, D gives A-B-C and
        // A-C-D, and the loop ends at the edge that leads back to A.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            const btVector3 triangle[] = {hull.vertices[apex], hull.vertices[edge->getSourceVertex()],
                                          hull.vertices[edge->getTargetVertex()]};
            append(triangle);
        }
    }
}

}  // namespace Engine
