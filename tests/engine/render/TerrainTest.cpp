/*
 * Builds small landscapes from JSON text and checks heights, sun shadows, ground chunks and prop
 * batches made from them. Parse turns rules into a Landscape, a SunMap is computed from that, and
 * GroundChunks or PropBatches take both and submit to a DrawQueue, whose items and triangle counts
 * are compared. The tests that submit pass a tiny scale as their projection, which keeps the whole
 * field in view, so whatever drops out does so by distance, size or nearness to the eye and not by
 * the frustum.
 */
#include <gmock/gmock.h>

#include "engine/physics/Shape.h"
#include "engine/render/DetailGroup.h"
#include "engine/render/terrain/GroundChunks.h"
#include "engine/render/terrain/PropBatches.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using TerrainTest = EngineTest;

// The rules are spliced in as further members of the outer object, so they come without braces of
// their own. Size 320 over 64 cells gives cells of 5, with coordinates from -160 to 160.
Landscape Parse(const std::string& rules) {
    return ReadLandscape(Json::Parse(R"({"size": 320, "cells": 64, )" + rules + "}"));
}

const std::string Hills = R"("heights": [{"hills": 9, "size": 40}])";
constexpr float Unreached = std::numeric_limits<float>::infinity();

TEST_F(TerrainTest, HeightsTrianglesAndRaysAgree) {
    const Landscape landscape = Parse(Hills);
    // 64 cells have 65 samples along a side; the grid starts at -160 and steps by 320 / 64 = 5.
    // These numbers must follow the ones in Parse, or the solid no longer lies on the drawn
    // ground.
    const Shape solid = Shape::HeightField(landscape.ground.Values(), 65, Vec2(-160), Vec2(5));
    const Mesh mesh = landscape.ground.Triangles();
    // A stride of 21 indices takes one triangle in seven and still lands on the first corner of
    // each.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3 * 7) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The weights add up to 1, so the point lies inside the triangle and on its plane, away
        // from the corners where sampling would be trivially right.
        const Vec3 inside = corner(0) * 0.2f + corner(1) * 0.3f + corner(2) * 0.5f;
        ASSERT_NEAR(landscape.ground.HeightAt({inside.x, inside.z}), inside.y, 1e-3f);
        // An upward normal means that the corners run counter-clockwise seen from above.
        ASSERT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
        // Both directions have length 1 (0.2304 + 0.64 + 0.1296 for the slanted one), so a ray
        // that starts 25 back along its way must report a distance of 25. A miss makes value()
        // throw.
        for (const Vec3& way : {-Axis::Up, Vec3(0.48f, -0.8f, 0.36f)})
            ASSERT_NEAR(solid.Raycast({}, inside - way * 25.f, way, 100).value().distance, 25, 0.01f);
    }
    // Coordinates far outside the field, or not numbers at all, must still give a finite height.
    EXPECT_TRUE(std::isfinite(landscape.ground.HeightAt({1e9f, NAN})));
}

TEST_F(TerrainTest, RulesKeepToTheirAreas) {
    const Landscape landscape = Parse(R"(
        "areas": {"yard": {"rect": [50, 0, 40, 40]}, "road": {"path": [[-160, 0], [160, 0]], "width": 12}},
        "heights": [{"level": 6, "where": {"in": "yard", "soft": 20}}],
        "props": [{"model": {"box": [10, 4, 10], "collide": true}, "at": [[50, 12, 0]]}],
        "scatter": [{"model": {"box": 0.2}, "spacing": 2, "where": {"in": "yard", "outside": "road"}}],
        "fence": [[-100, -100], [100, -100], [0, 100]])");

    // The yard is centred on (50, 0) and ends at x = 70. At x = 80 the height is 10 into the soft
    // border of 20, so half of 6 is left; at 95 it is past the border.
    EXPECT_FLOAT_EQ(landscape.ground.HeightAt({65, 15}), 6);
    EXPECT_NEAR(landscape.ground.HeightAt({80, 0}), 3, 0.1f);
    EXPECT_FLOAT_EQ(landscape.ground.HeightAt({95, 0}), 0);
    // One obstacle is the box that collides, and three are the sides of the fence, which closes
    // from its last point to its first. The scattered boxes add none.
    EXPECT_EQ(landscape.Obstacles().size(), 1u + 3u);
    ASSERT_GT(landscape.props.size(), 150u);
    // The box placed by hand comes first in the list, and the scattered ones follow it.
    for (const auto& prop : std::span(landscape.props).subspan(1)) {
        const Vec3 place = prop.matrix[3];
        // The yard reaches 20 from its centre and the road 6 from its middle line; the bounds of
        // 21 and 5.5 leave a little slack.
        EXPECT_TRUE(std::abs(place.x - 50) < 21 && std::abs(place.z) < 21 && std::abs(place.z) > 5.5f);
        EXPECT_FALSE(std::abs(place.x - 50) < 4 && std::abs(place.z - 12) < 4) << "inside the box";
    }
}

TEST_F(TerrainTest, PropsShadeTheGroundAwayFromTheSun) {
    const Landscape landscape = Parse(R"("props": [{"model": {"box": [4, 20, 4]}, "at": [[0, 0, 0]]}])");
    // The sun stands at 45 degrees towards +x. From (-8, 0, 0) the ray reaches the box's face at x
    // = -2 at height 6 and is blocked; started 8 higher or 8 farther out, it gets there at 14 and
    // counts as lit.
    const SunMap sun(landscape, glm::normalize(Vec3(1, 1, 0)));
    EXPECT_EQ(sun.At({-8, 0, 0}, 0.5f), 0);
    EXPECT_EQ(sun.At({-8, 8, 0}, 0.5f), 1);
    EXPECT_EQ(sun.At({8, 0, 0}, 0.5f), 1);
    EXPECT_EQ(sun.At({-16, 0, 0}, 0.5f), 1);
}

TEST_F(TerrainTest, CoarseAndFineChunksMeetWithoutCracks) {
    const Landscape landscape = Parse(Hills);
    const SunMap sun(landscape, Axis::Up);
    GroundChunks chunks(landscape, sun);
    const Mat4 seesAll = glm::scale(Mat4(1), Vec3(1e-3f));
    // With the eye in a corner of the field, near and far chunks differ in detail, and the borders
    // between them are what the edge check is about.
    DrawQueue queue(DrawQueue::Pass::Color, {.position = {-150, 10, -150}}, seesAll, QualityLevels[0], {});
    chunks.Submit(queue);
    EXPECT_LT(queue.TriangleCount(), landscape.ground.Triangles().TriangleCount() / 2);

    // In a closed sheet every inner edge is run once in each direction.
    std::set<std::array<float, 4>> edges;
    for (const DrawItem& item : queue.Items()) {
        for (std::size_t i = 0; i < item.mesh->indices.size(); ++i) {
            const Vec3 a = item.mesh->vertices[item.mesh->indices[i]].position;
            // The third corner of a triangle connects back to its first, hence the step of -2.
            const Vec3 b = item.mesh->vertices[item.mesh->indices[i % 3 == 2 ? i - 2 : i + 1]].position;
            edges.insert({a.x, a.z, b.x, b.z});
        }
    }
    for (const auto& [ax, az, bx, bz] : edges) {
        // Coordinates end at 160, so a sum of 320 needs both ends on the same border, where no
        // neighbour runs the edge back.
        const bool outer = std::abs(ax + bx) == 320 || std::abs(az + bz) == 320;
        ASSERT_TRUE(outer || edges.contains({bx, bz, ax, az})) << "a crack at " << ax << ", " << az;
    }
}

TEST_F(TerrainTest, GroundCoverStaysNearWhileLargerPropsReachFar) {
    // A tussock and a shed side by side; under the old rule of size over distance alone both showed from 50 m.
    const Landscape landscape = Parse(
        R"("props": [{"model": {"box": [1.6, 1, 1.6]}, "at": [[40, 10]]}, {"model": {"box": 6}, "at": [[44, 10]]}])");
    const SunMap sun(landscape, Axis::Up);
    PropBatches props(landscape, sun);
    // The eye stands between the two props in x and `away` in front of them in z.
    const auto drawn = [&](float away, int quality) {
        DrawQueue queue(DrawQueue::Pass::Color, {.position = {42, 2, 10 - away}}, glm::scale(Mat4(1), Vec3(1e-3f)),
                        QualityLevels[quality], {});
        props.Submit(queue);
        return queue.TriangleCount();
    };
    const std::size_t both = drawn(12, 0);
    EXPECT_GT(both, drawn(50, 0));
    EXPECT_GT(drawn(50, 0), 0u);
    EXPECT_EQ(drawn(50, 1), both) << "a higher quality keeps the cover farther out";
}

/// The triangles of the props that a queue holds, including those of their backs that it leaves out.
std::size_t PropTriangles(const DrawQueue& queue) {
    std::size_t triangles = 0;
    for (const DrawItem& item : queue.Items()) triangles += item.mesh->TriangleCount();
    return triangles;
}

TEST_F(TerrainTest, PropsThatCrowdTheEyeAreLeftOutOfThePictureButNotOfTheShadows) {
    // Two trees in one square, the eye inside the first one's crown.
    const Landscape landscape =
        Parse(R"("props": [{"model": {"box": 6}, "at": [[40, 10, 0]]}, {"model": {"box": 6}, "at": [[52, 10, 0]]}])");
    const SunMap sun(landscape, Axis::Up);
    PropBatches props(landscape, sun);
    // All calls share one PropBatches, so the last check also shows that an earlier view leaves
    // nothing behind.
    const auto drawn = [&](DrawQueue::Pass pass, Vec3 eye, float clearance, Vec3 line = Vec3{0}) {
        const View view{.position = eye, .propClearance = clearance, .propClearLine = line};
        DrawQueue queue(pass, view, glm::scale(Mat4(1), Vec3(1e-3f)), QualityLevels[0], {});
        props.Submit(queue);
        return PropTriangles(queue);
    };
    const Vec3 inFirst{40, 2, 10};
    const std::size_t both = drawn(DrawQueue::Pass::Color, inFirst, 0);
    const std::size_t one = drawn(DrawQueue::Pass::Color, inFirst, 2);
    // Both props use the same model, so leaving out one halves the count.
    EXPECT_EQ(one * 2, both);
    EXPECT_EQ(drawn(DrawQueue::Pass::Shadow, inFirst, 2), both);
    EXPECT_EQ(drawn(DrawQueue::Pass::Color, {46, 2, 10}, 2), both) << "between the two, neither crowds it";
    // The boxes span x 37 to 43 and 49 to 55. From 46 each is 3 away, beyond the clearance of 2,
    // but a line of 4 towards +x ends at 50, inside the second.
    EXPECT_EQ(drawn(DrawQueue::Pass::Color, {46, 2, 10}, 2, {4, 0, 0}), one) << "the second stands in the line";
    EXPECT_EQ(drawn(DrawQueue::Pass::Color, inFirst, 2), one) << "and the first again";
}

/// What the props of `landscape` queue for a viewer at (64, 2, z).
DrawQueue SeenFrom(const Landscape& landscape, float z) {
    const SunMap sun(landscape, Axis::Up);
    PropBatches props(landscape, sun);
    DrawQueue queue(DrawQueue::Pass::Color, {.position = {64, 2, z}}, glm::scale(Mat4(1), Vec3(1e-3f)),
                    QualityLevels[0], {});
    props.Submit(queue);
    return queue;
}

/// `count` places in rows of `perRow`, `spacing` metres apart, from (16, 16).
std::string Grid(int count, int perRow, int spacing) {
    std::string places;
    for (int i = 0; i < count; ++i)
        places += (i ? ", [" : "[") + std::to_string(16 + i % perRow * spacing) + ", " +
                  std::to_string(16 + i / perRow * spacing) + "]";
    return places;
}

TEST_F(TerrainTest, FarPropsAreDrawnInFewerCalls) {
    const Landscape landscape = Parse(R"("props": [{"model": {"box": 30}, "at": [)" + Grid(16, 4, 32) + "]}]");
    const DrawQueue near = SeenFrom(landscape, -20), far = SeenFrom(landscape, -300);
    EXPECT_EQ(near.Items().size(), 16u);
    EXPECT_EQ(far.Items().size(), 1u);
    EXPECT_EQ(PropTriangles(far), PropTriangles(near)) << "large props all stay";
}

TEST_F(TerrainTest, AFarWoodThinsOutWithoutGoing) {
    const Landscape landscape = Parse(R"("props": [{"model": {"box": 14}, "at": [)" + Grid(64, 8, 15) + "]}]");
    const std::size_t all = PropTriangles(SeenFrom(landscape, -20)), far = PropTriangles(SeenFrom(landscape, -300));
    // Multiplying before dividing keeps the integer bounds within one triangle of the true share:
    // 768 triangles would give 230 and 537.
    EXPECT_GT(far, all * 3 / 10);
    EXPECT_LT(far, all * 7 / 10);
}

TEST_F(TerrainTest, TheLowestQualityTurnsGroupsDistantSooner) {
    const View view{.position = {}};
    const auto levelAt = [&](float shareOfHeight, int quality) {
        const DrawQueue queue(DrawQueue::Pass::Color, view, Mat4(1), QualityLevels[quality], {});
        // The view is HeightAt(1) high at distance 1 and grows in proportion, so at this distance
        // something 12 high fills the wanted share of the picture.
        const Vec3 place(0, 0, 12 / shareOfHeight / view.HeightAt(1));
        // The infinite entries rule out the first two levels, which leaves 2 and DistantLevel as
        // the answers expected below.
        return DetailGroup::LevelFor(queue, place, 12, {Unreached, Unreached, 0});
    };
    // A tank some 40 to 80 m off is a few dozen pixels high on a low setting.
    EXPECT_EQ(levelAt(0.18f, 0), DistantLevel);
    EXPECT_EQ(levelAt(0.18f, 1), 2);
    EXPECT_EQ(levelAt(0.4f, 0), 2);
    EXPECT_EQ(levelAt(0.06f, 1), 2) << "a finer quality reaches farther";
    EXPECT_EQ(levelAt(0.03f, 1), DistantLevel);
}

}  // namespace
}  // namespace Engine
