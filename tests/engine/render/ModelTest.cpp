/*
 * Reads models from JSON text and checks the resulting meshes, mostly by their volume, which comes
 * out right only if a solid is closed and faces outwards. Other tests cover pieces and pivots,
 * palettes, the distant level, colliders and error messages. Parse hands its text straight to the
 * reader; files written to the content folder serve as models that such a text includes by name.
 */
#include <gmock/gmock.h>

#include "engine/render/model/ModelReader.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using ModelTest = EngineTest;

ModelPtr Parse(std::string_view text) {
    return ReadModel(Json::Parse(text, "test.model.json"));
}

// The result refers into the model, so with a temporary model it must be used within the same
// expression.
const Mesh& OnlyMesh(const ModelPtr& model, int level = 0, std::string_view piece = {}) {
    return *model->Surfaces(level, piece).at(0).mesh;
}

/// Taken about a far point, so that a hole or a face turned inwards changes it greatly.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(11, 7, 13); };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GE(glm::dot(normal, mesh.vertices[mesh.indices[i]].Normal()), 0) << "lit from behind";
        // Each triangle forms a tetrahedron with the origin, positive or negative by its facing;
        // in a closed mesh the parts outside the solid cancel.
        volume += glm::dot(corner(0), normal) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Four sides make a square of area 2 at radius 1, so the cylinder of length 2 holds 4 and the
    // tube of length 5 holds 10. Taper 0 leaves a pyramid, 12 / 3 = 4. The belt is 4 by 2 less a
    // hole of 3 by 1, which is 5. The same L outline is given in both directions and must yield 10
    // either way.
    const std::pair<const char*, float> cases[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 2, 2], "bevel": 0.1})", 7.885f},
        {R"({"box": [2, 3, 2], "taper": 0})", 4},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": "xz", "repeat": {"count": 2, "step": [0, 0, 2]}})", 8},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"hull": [[2, 1, 1], [0, 1, 1, 5]], "axis": "z"})", 2},
        {R"({"extrude": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], "depth": 2})", 10},
        {R"({"extrude": [[0, 3], [1, 3], [1, 1], [3, 1], [3, 0], [0, 0]], "depth": 2, "axis": "y"})", 10},
        {R"({"belt": [[0, 0], [4, 0], [4, 2], [0, 2]], "depth": 1, "thickness": 0.5})", 5},
        {R"({"cylinder": [1, 2], "sides": 4, "axis": "x", "smooth": true})", 4},
        {R"({"lathe": [[0, 3], [1, 0]], "sides": 4})", 2},
        {R"({"sphere": 1, "sides": 64})", 4.17f},
        {R"({"tube": [[0, 0, 0], [0, 3, 4]], "radius": 1, "sides": 4})", 10},
    };
    for (const auto& [text, volume] : cases) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(Volume(OnlyMesh(Parse(text))), volume, 0.02f);
    }
}

TEST_F(ModelTest, PiecesAreBuiltAboutTheirPivots) {
    const ModelPtr model = Parse(R"({"box": 2, "parts": [
        {"piece": "wheel", "box": 1, "at": [3, 0, 0], "mirror": "x"},
        {"piece": "turret", "box": 1, "at": [0, 2, 0], "parts": [{"piece": "gun", "box": 1, "at": [0, 0, 4]}]}]})");

    // The body's 8 plus two mirrored wheels, the turret and the gun at 1 each.
    EXPECT_NEAR(Volume(OnlyMesh(model)), 12, 0.01f);
    EXPECT_NEAR(Volume(OnlyMesh(model, 0, "body")), 8, 0.01f);
    // Measured about the turret's own pivot and without the gun, which would stretch z to 4.5.
    EXPECT_EQ(OnlyMesh(model, 0, "turret").bounds.max, Vec3(0.5f));
    EXPECT_EQ(model->Pivots("wheel").size(), 2u);
    // Pivots add up through the parents: (0, 2, 0) for the turret and (0, 0, 4) for the gun.
    EXPECT_EQ(Vec3(model->Pivots("gun").at(0)[3]), Vec3(0, 2, 4));
    EXPECT_EQ(model->GetBounds().max, Vec3(3.5f, 2.5f, 4.5f));
}

TEST_F(ModelTest, WhoeverIncludesAModelCanRecolourIt) {
    WriteContent("Lid.model.json",
                 R"({"palette": {"paint": "#FF0000", "dark": "paint*0.5"}, "box": 1, "color": "dark"})");
    const auto colorOf = [](std::string_view text) { return OnlyMesh(Parse(text)).vertices.at(0).color; };

    EXPECT_THAT(colorOf(R"({"model": "Lid"})"), testing::ElementsAre(128, 0, 0, 255));
    // The new paint also reaches the colour derived from it: half of 255 rounds to 128, now in
    // blue.
    EXPECT_THAT(colorOf(R"({"model": "Lid", "palette": {"paint": "#0000FF"}})"), testing::ElementsAre(0, 0, 128, 255));
}

TEST_F(ModelTest, DistantLevelDropsTrimAndUnseenCollidersNeverShow) {
    const ModelPtr model = Parse(R"({"parts": [{"box": 4, "bevel": 0.2}, {"box": 0.3, "at": [0, 2, 0]},
                                               {"box": 5, "collide": "only"}]})");
    // The small box ends at 2 + 0.15; the collider, if shown, would reach 2.5.
    EXPECT_FLOAT_EQ(OnlyMesh(model).bounds.max.y, 2.15f);
    // Twelve triangles are one plain box, so both the bevel and the small part are gone.
    EXPECT_EQ(OnlyMesh(model, DistantLevel).TriangleCount(), 12u);
    const ModelPtr band = Parse(R"({"belt": [[0, 0], [4, 0], [4, 2], [0, 2]], "corner": 0.5, "depth": 1})");
    // Four sides take 8 triangles and two edges of four quads take 16.
    EXPECT_EQ(OnlyMesh(band, DistantLevel).TriangleCount(), 24u) << "four sides, two edges and no inside";
    ASSERT_EQ(model->Colliders().size(), 1u);
    // The collider is the box of 5, and 5 cubed is 125; the visible parts add none.
    EXPECT_NEAR(Volume(model->Colliders()[0]), 125, 0.01f);
}

TEST_F(ModelTest, FaultsNameTheirPlace) {
    WriteContent("Loop.model.json", R"({"model": "Loop"})");
    // Each text has one fault, paired with a piece of the message: the path to the faulty value or
    // the reason. Repeats multiply, so two of 4000 ask for 16 million copies.
    const std::pair<const char*, const char*> cases[]{
        {R"({"parts": [{"box": 1, "colour": "#FFFFFF"}]})", "/parts/0/colour"},
        {R"({"box": 1, "color": "teal"})", "unknown colour"},
        {R"({"box": [1, 2]})", "/box"},
        {R"({"lathe": [[1, 0]]})", "/lathe"},
        {R"({"sphere": 1, "sides": 2})", "/sides"},
        {R"({"box": 1, "sphere": 1})", "one solid"},
        {R"({"box": 1, "repeat": [{"count": 4000}, {"count": 4000}]})", "too many copies"},
        {R"({"model": "Nothing"})", "there is no model"},
        {R"({"model": "Loop"})", "includes itself"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] { Parse(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << text;
    }
}

}  // namespace
}  // namespace Engine
