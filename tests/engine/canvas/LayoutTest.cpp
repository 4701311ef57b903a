/*
 * Checks the rectangles that anchors, rows, columns and grids give their children, and the place
 * that a faulty layout reports. Each test shows a small JSON layout and compares its edges, in the
 * order left, bottom, right and top, with numbers that can be worked out by hand. Changes to a
 * layout that is already showing are checked as well.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Stack.h"
#include "engine/render/Window.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using LayoutTest = CanvasTest;
using Sides = std::array<int, 4>;

TEST_F(LayoutTest, AnchorsHoldOnEveryShapeOfWindow) {
    // The canvas stays 1280 wide and its height follows the window: 1920 by 1080 gives 720, and
    // 1024 by 768 gives 960. Margins run left, top, right, bottom. A negative size on a stretched
    // side is taken off it, so -80 leaves 40 to 1240.
    const struct {
        const char* widget;
        Sides wide;
        Sides tall;
    } cases[] = {
        {R"({})", {0, 0, 1280, 720}, {0, 0, 1280, 960}},
        {R"({"size": 100})", {590, 310, 690, 410}, {590, 430, 690, 530}},
        {R"({"anchor": "TopRight", "size": [100, 50], "margin": 10})", {1170, 660, 1270, 710}, {1170, 900, 1270, 950}},
        {R"({"anchor": "BottomEdge", "size": [-80, 60]})", {40, 0, 1240, 60}, {40, 0, 1240, 60}},
        {R"({"anchor": "LeftEdge", "size": [90, 0], "margin": [1, 2, 3, 4]})", {1, 4, 91, 718}, {1, 4, 91, 958}},
        {R"({"anchors": [0, 0.5, 0.25, 1]})", {0, 360, 320, 720}, {0, 480, 320, 960}},
    };
    for (const auto& [widget, wide, tall] : cases) {
        Use<Window>().Resize({1920, 1080});
        Show(std::string{R"({"name": "Plain", "children": [{"name": "It", "Widget": )"} + widget + "}]}");
        EXPECT_EQ(Edges("It"), wide) << widget;
        Use<Window>().Resize({1024, 768});
        Step();
        EXPECT_EQ(Edges("It"), tall) << widget;
    }
}

TEST_F(LayoutTest, RowSharesSpareRoomSkipsHiddenChildrenAndCanBeSwitchedOff) {
    Show(
        R"({"name": "Row", "Widget": {"anchor": "BottomLeft", "size": [400, 100]}, "Row": {"padding": 10, "spacing": 20},
             "children": [{"name": "A", "Widget": {"size": [50, 40]}}, {"name": "B", "Widget": {"grow": 1}},
                          {"name": "C", "Widget": {"size": 60}}]})");
    EXPECT_EQ(Edges("A"), (Sides{10, 30, 60, 70}));
    // B gets what is left of 400: less 20 of padding, 40 of spacing and 110 for A and C, that is
    // 230, from 80 to 310.
    EXPECT_EQ(Edges("B"), (Sides{80, 10, 310, 90}));
    Named("A").SetActive(false);
    Step();
    // Without A one gap goes too, so B grows to 400 - 20 - 20 - 60 = 300.
    EXPECT_EQ(Edges("B"), (Sides{10, 10, 310, 90}));

    Part<Row>("Row").SetEnabled(false);
    // A row still at work would put C back in its place.
    Named("C").SetPosition({700, 500, 0});
    Step();
    EXPECT_EQ(Edges("B"), (Sides{10, 10, 310, 90}));
    EXPECT_EQ(Edges("C"), (Sides{670, 470, 730, 530}));
}

TEST_F(LayoutTest, ContainersFitTheirContentAtOnce) {
    Show(
        R"({"name": "Column", "Widget": {"anchor": "TopLeft", "size": [230, 0]}, "Column": {"spacing": 0}, "children": [
               {"name": "Words", "Text": {"size": 20, "text": "One"}},
               {"name": "Grid", "Grid": {"cell": 100, "spacing": 10}, "children": [{}, {}, {"name": "Third"}]}]})");
    // One line of text takes 24. Two cells of 100 with a gap of 10 fit into 230, so the third
    // starts a second row and the grid is 210 high.
    EXPECT_NEAR(Part<Widget>("Column").Size().y, 24 + 210, 0.01f);
    EXPECT_EQ(Edges("Third"), (Sides{10, 486, 110, 586}));
    Part<Text>("Words").Set("Enough words to need a second line");
    // Read without a step in between, so the size has to be right as soon as the text changes.
    EXPECT_NEAR(Part<Widget>("Column").Size().y, 48 + 210, 0.01f);
}

TEST_F(LayoutTest, AFaultyLayoutNamesItsPlace) {
    for (const char* faulty : {R"({"Image": {"style": "velvet"}})", R"({"Widget": {"margin": [1, 2, 3]}})"}) {
        try {
            Show(faulty);
            ADD_FAILURE() << faulty;
        } catch (const ContentError& error) {
            // Show puts the faulty object first among the children, hence index 0 in the path.
            EXPECT_NE(std::string{error.what()}.find(".json: /children/0/"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine
