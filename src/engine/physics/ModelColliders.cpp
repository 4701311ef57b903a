/*
 * Builds collision shapes from models and terrain. Each solid becomes a convex hull if it is
 * nearly convex and a triangle mesh if not. Terrain and fence split one list of obstacles between
 * them, the fence's meshes being its last ones, so both colliders must cut it at the same place.
 */
#include "engine/physics/ModelColliders.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<ModelCollider> modelCollider;
const Registered<TerrainCollider> terrainCollider;
const Registered<FenceCollider> fenceCollider;

/// Dents shallower than this, in metres, are filled in, which makes a lumpy rock a convex one.
constexpr float DeepestDent = 0.6f;

// Looks for a point too far in front of a triangle's plane, which takes triangles wound to face
// outward. The rim of a dent 0.5 deep lies 0.5 before its floor and passes; one 1 deep fails. The
// points are scaled already, so a dent of 0.4 at scale 2 counts as 0.8.
bool IsNearlyConvex(std::span<const Vec3> corners, std::span<const Vec3> points) {
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        const auto inFront = [&](Vec3 point) { return glm::dot(point - corners[i], normal) > DeepestDent; };
        if (std::ranges::any_of(points, inFront)) return false;
    }
    return true;
}

std::vector<Shape> ShapesOf(std::span<const Mesh> solids, Vec3 scale) {
    std::vector<Shape> shapes;
    for (const Mesh& solid : solids) {
        if (solid.indices.empty()) continue;
        std::vector<Vec3> points, corners;
        for (const Vertex& vertex : solid.vertices) points.push_back(vertex.position * scale);
        for (const std::uint32_t index : solid.indices) corners.push_back(points[index]);
        shapes.push_back(IsNearlyConvex(corners, points) ? Shape::ConvexHull(points) : Shape::Mesh(corners));
    }
    return shapes;
}

const Landscape& LandscapeOf(const Object& object) {
    const Terrain* terrain = object.GetAbove<Terrain>();
    if (!terrain || !terrain->landscape) throw ContentError{object.Path() + " has no terrain to collide with"};
    return *terrain->landscape;
}

}  // namespace

void ModelCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("model", model);
}

std::vector<Shape> ModelCollider::BuildShapes(Vec3 scale) const {
    const Model& source = model ? *model : *Self().Require<ModelRenderer>().model;
    std::vector<Shape> shapes = ShapesOf(source.Colliders(), scale);
    // Solids without indices give no shape, so a model that has nothing else also gets the box.
    if (shapes.empty())
        shapes.push_back(Shape::Box(source.GetBounds().Center() * scale, source.GetBounds().Size() * scale));
    return shapes;
}

std::vector<Shape> TerrainCollider::BuildShapes(Vec3) const {
    const Landscape& landscape = LandscapeOf(Self());
    const std::vector<Mesh> obstacles = landscape.Obstacles();
    // Of 10 obstacles with 3 fence pieces, the first 7 belong here and the last 3 to
    // FenceCollider. The object's scale is ignored.
    std::vector<Shape> shapes =
        ShapesOf(std::span(obstacles).first(obstacles.size() - landscape.fence.size()), Vec3{1});
    const HeightField& ground = landscape.ground;
    // A row of cells has one more height than cells: 4 cells lie between 5.
    shapes.push_back(
        Shape::HeightField(ground.Values(), ground.Cells() + 1, ground.PointAt(0, 0), Vec2{ground.Spacing()}));
    return shapes;
}

int TerrainCollider::PaintAt(Vec3 point) const {
    const Landscape& landscape = LandscapeOf(Self());
    // Searches from the last coat, the topmost, downward. A cover of exactly one half does not
    // count, and bare ground ends at -1.
    int coat = static_cast<int>(landscape.coats.size()) - 1;
    while (coat >= 0 && landscape.coats[coat].mask.At({point.x, point.z}, landscape.ground) <= 0.5f) --coat;
    return coat;
}

std::vector<Shape> FenceCollider::BuildShapes(Vec3) const {
    const Landscape& landscape = LandscapeOf(Self());
    const std::vector<Mesh> obstacles = landscape.Obstacles();
    return ShapesOf(std::span(obstacles).last(landscape.fence.size()), Vec3{1});
}

}  // namespace Engine
