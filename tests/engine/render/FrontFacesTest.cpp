/*
 * Checks the choice of triangles that face an eye against a direct test of each triangle. SeenFrom
 * works out which fronts the eye sees, and the chosen set must hold all of them while leaving out
 * more than a quarter of the mesh. The choice may hold more than is seen, since it serves every
 * eye within a margin, but a missing triangle would be a hole. FrontFaces is tried alone first,
 * then through ModelRenderer with moved, turned and mirrored models.
 */
#include <gmock/gmock.h>

#include "engine/render/ModelRenderer.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/model/FrontFaces.h"
#include "engine/render/model/ModelReader.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

#include <random>
#include <set>

namespace Engine {
namespace {

using FrontFacesTest = EngineTest;

// The returned pointer shares ownership, so the mesh outlives the local model.
MeshPtr Lumpy() {
    const ModelPtr model =
        ReadModel(Json::Parse(R"({"sphere": [2, 3, 2], "sides": 16, "rough": 0.4})", "lumpy.model.json"));
    return model->Surfaces(0).at(0).mesh;
}

using Triangle = std::array<std::uint32_t, 3>;

// Triangles are told apart by their indices in order: (0, 1, 2) and (1, 2, 0) differ. A chosen
// mesh must therefore keep the vertex numbering and corner order of the mesh it came from.
std::set<Triangle> TrianglesOf(const std::vector<std::uint32_t>& indices) {
    std::set<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangles.insert({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

/// The triangles of `mesh`, drawn through `matrix`, whose fronts `eye` sees; a mirroring matrix keeps the fronts
/// outside, as the drawing does.
std::set<Triangle> SeenFrom(const Mesh& mesh, const Mat4& matrix, Vec3 eye) {
    // A negative determinant, as from scale (-1, 1, 1), reverses the winding and with it the cross
    // product; the factor turns the normal outwards again.
    const float mirrored = glm::determinant(glm::mat3(matrix)) < 0 ? -1.0f : 1.0f;
    std::set<Triangle> seen;
    for (const Triangle& triangle : TrianglesOf(mesh.indices)) {
        const auto corner = [&](int k) { return Vec3(matrix * Vec4(mesh.vertices[triangle[k]].position, 1)); };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) * mirrored;
        // An eye exactly in the triangle's plane sees it edge on, which does not count.
        if (glm::dot(normal, eye - corner(0)) > 0) seen.insert(triangle);
    }
    return seen;
}

/// Every triangle that the eye can see is among those chosen, and the choice leaves a good share out.
void ExpectAllSeenAndSomeLeftOut(const Mesh& mesh, const MeshPtr& faces, const std::set<Triangle>& seen) {
    ASSERT_NE(faces, nullptr) << "nothing was left out";
    const std::set<Triangle> chosen = TrianglesOf(faces->indices);
    for (const Triangle& triangle : seen) EXPECT_TRUE(chosen.contains(triangle)) << "a triangle in sight is missing";
    EXPECT_LT(chosen.size(), mesh.TriangleCount() * 3 / 4);
}

TEST_F(FrontFacesTest, EveryEyeWithinTheMarginSeesOnlyChosenTrianglesUntilItMovesFarther) {
    const MeshPtr mesh = Lumpy();
    FrontFaces front(mesh);
    const Vec3 eye{9, 4, -12};
    constexpr float Margin = 3;
    const MeshPtr faces = front.Facing(eye, Margin);

    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-1, 1);
    for (int i = 0; i < 200; ++i) {
        const Vec3 offset{spread(random), spread(random), spread(random)};
        // Each component is at most 1, so the offset is at most the square root of 3 long;
        // dividing by that keeps the eye within the margin.
        const Vec3 nearby = eye + offset * (Margin / std::sqrt(3.0f));
        ExpectAllSeenAndSomeLeftOut(*mesh, faces, SeenFrom(*mesh, Mat4(1), nearby));
        // Within the margin the choice stands.
        EXPECT_EQ(front.Facing(nearby, Margin), faces);
    }

    // Round the other side, the choice is made again and holds what is seen from there.
    const Vec3 behind{-9, 4, 12};
    // This eye is 30 away from the first, far beyond the margin of 3.
    const MeshPtr again = front.Facing(behind, Margin);
    EXPECT_NE(again, faces);
    ExpectAllSeenAndSomeLeftOut(*mesh, again, SeenFrom(*mesh, Mat4(1), behind));
}

TEST_F(FrontFacesTest, AMeshSeenWhollyFromTheFrontIsDrawnAsItIs) {
    // A sheet facing up, with the eye above: there is nothing to leave out.
    auto sheet = std::make_shared<Mesh>();
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 5; ++x) sheet->Add({{float(x), 0, float(z)}});
    sheet->JoinGrid(5, 5);
    // The front is taken from the first triangle, so the test does not depend on which way
    // JoinGrid winds.
    const Vec3 normal =
        glm::cross(sheet->vertices[sheet->indices[1]].position - sheet->vertices[sheet->indices[0]].position,
                   sheet->vertices[sheet->indices[2]].position - sheet->vertices[sheet->indices[0]].position);
    FrontFaces front(sheet);
    // A null result means that the whole mesh is to be drawn.
    EXPECT_EQ(front.Facing(Vec3(2, 0, 2) + glm::normalize(normal) * 10.0f, 1), nullptr);
}

TEST_F(FrontFacesTest, AMovedTurnedAndMirroredModelKeepsEveryTriangleInSight) {
    WriteContent("Lumpy.model.json", R"({"sphere": [2, 3, 2], "sides": 16, "rough": 0.4})");
    auto& renderer = Object::Create("Lumpy").Add<ModelRenderer>();
    renderer.model = Resources::Load<Model>("Lumpy");
    renderer.Self().SetPosition({3, 1, 20});
    renderer.Self().SetEuler({10, 70, 0});

    // The second case mirrors the model, and the third mirrors it with uneven scale (determinant
    // -1.5). The last returns to scale 1 with the eye on another side, so the same renderer has to
    // choose again.
    const std::pair<Vec3, Vec3> cases[]{
        {{1, 1, 1}, {0, 2, 0}},
        {{-1, 1, 1}, {0, 2, 0}},
        {{1.5f, 0.5f, -2}, {-6, 9, 2}},
        {{1, 1, 1}, {12, 1, 28}},
    };
    for (const auto& [scale, eye] : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.x << ", eye " << eye.x << " " << eye.y << " " << eye.z);
        renderer.Self().SetLocalScale(scale);
        const DrawQueue queue{
            DrawQueue::Pass::Color, {.position = eye}, glm::scale(Mat4(1), Vec3(1e-3f)), QualityLevels[0], {}};
        const auto items = renderer.Items(queue);
        ASSERT_FALSE(items.empty());
        for (const DrawItem& item : items)
            ExpectAllSeenAndSomeLeftOut(*item.mesh, item.faces, SeenFrom(*item.mesh, item.matrix, eye));
    }
}

}  // namespace
}  // namespace Engine
