/*
 * Paints small widget trees into a draw list and measures the outcome: the area covered, the
 * number of batches, and whether the scene behind is wholly covered. Paint shows the given JSON,
 * has the canvas system fill a fresh list and destroys the root, so one test can paint many trees
 * in turn. Ink boils a list down to one number to compare.
 */
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/DrawList.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

class PaintTest : public CanvasTest {
protected:
    DrawList Paint(const std::string& children) {
        Show(children);
        DrawList list;
        Use<CanvasSystem>().Paint(list);
        root->Destroy();
        return list;
    }
};

/// In square pixels, weighted by alpha.
float Ink(const DrawList& list) {
    // Half the cross product of two edges is a triangle's area, and abs drops the winding, so the
    // mirrored case below still counts as positive. Overlapping triangles add up.
    float ink = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
        const Vec2 a = corner(1).position - corner(0).position;
        const Vec2 b = corner(2).position - corner(0).position;
        ink += std::abs(a.x * b.y - a.y * b.x) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
    }
    return ink;
}

TEST_F(PaintTest, FillsMasksAndGroupsCoverTheRightArea) {
    const std::pair<const char*, float> cases[] = {
        {R"("Image": {"fillAmount": 0.3, "fillMode": "Up"})", 3000},
        {R"("Image": {"fillAmount": 0.125, "fillMode": "Clockwise"})", 1250},
        {R"("Image": {"fillAmount": 0.75, "fillMode": "CounterClockwise"})", 7500},
        {R"("Mask": {}, "children": [{"position": [50, 50], "Image": {}}])", 2500},
        {R"("scale": [-1, 1], "Mask": {"radius": 99}, "children": [{"Image": {}}])", 7820},
        {R"("Group": {"alpha": 0.5}, "children": [{"Group": {"alpha": 0.5}, "Image": {}}])", 2500},
        {R"("Polyline": {"points": [[0, 0], [100, 0], [100, 100], [0, 100]], "closed": true, "width": 4})", 1600},
    };
    for (const auto& [parts, ink] : cases) {
        EXPECT_NEAR(Ink(Paint(std::string{R"({"Widget": {"size": 100}, )"} + parts + "}")), ink, ink / 100) << parts;
    }
}

TEST_F(PaintTest, BoxesAndTextShareOneBatch) {
    EXPECT_EQ(
        Paint(
            R"({"include": "UI/Kit/Panel"}, {"include": "UI/Kit/Button", "override": {"Label": {"Text": {"text": "Go"}}}},
                       {"include": "UI/Kit/Bar"})")
            .Batches()
            .size(),
        1u);
}

TEST_F(PaintTest, OnlyAnOpaqueBackdropSparesTheScene) {
    EXPECT_TRUE(Paint(R"({"include": "UI/Kit/Backdrop"})").CoversScene());
    EXPECT_FALSE(Paint(R"({"include": "UI/Kit/Backdrop", "Group": {"alpha": 0.9}})").CoversScene());
    EXPECT_FALSE(Paint(R"({"include": "UI/Kit/Backdrop", "Widget": {"margin": 2}})").CoversScene());
}

}  // namespace
}  // namespace Engine
