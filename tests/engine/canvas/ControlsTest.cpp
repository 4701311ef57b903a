/*
 * Works the kit's controls with simulated input and checks what they report, where they lie and
 * what they show. Each test builds its layout with Show, connects to the signals it cares about
 * and then clicks, drags or types. Positions are in canvas units from the bottom left, on a canvas
 * of 1280 by 720, so {640, 360} is the middle. Expected lists of changes are compared whole, which
 * also catches a report too many.
 */
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Resources.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, SliderAndToggleReportOnlyThePlayersChanges) {
    Show(R"({"include": "UI/Kit/Slider", "Slider": {"min": 2, "max": 4}},
            {"include": "UI/Kit/Toggle", "position": [0, 100]})");
    std::vector<float> changes;
    Part<Slider>("Slider").changed.Connect(*root, [&](float value) { changes.push_back(value); });
    Part<Toggle>("Toggle").changed.Connect(*root, [&](bool on) { changes.push_back(on); });
    Part<Slider>("Slider").SetValue(2.5f);
    Part<Toggle>("Toggle").SetOn(true);
    // The press in the middle gives 3, halfway from 2 to 4, and the drag past the right end gives
    // 4 once. The click then turns off the toggle that code had turned on, which adds the 0;
    // neither setter call appears in the list.
    Drag({640, 360}, {2000, 0});
    Click("Toggle");
    EXPECT_EQ(changes, (std::vector<float>{3, 4, 0}));
    EXPECT_EQ(Edges("Handle")[2], Edges("Slider")[2]);
    EXPECT_TRUE(Inspection::IsShowing(Named("Off")));
}

TEST_F(ControlsTest, DropdownOpensOnScreenOverItsNeighboursAndClosesOnAClickElsewhere) {
    // The second child is an image that covers all but the lowest 60 units and comes later in the
    // layout, so the open list has to lie above it for Option1 to get its click.
    Show(R"({"include": "UI/Kit/Dropdown", "Widget": {"anchor": "Bottom"}, "Dropdown": {"options": ["a", "b", "c"]}},
            {"Widget": {"margin": [0, 0, 0, 60]}, "Image": {}})");
    std::vector<int> changes;
    Part<Dropdown>("Dropdown").changed.Connect(*root, [&](int index) { changes.push_back(index); });
    Click("Dropdown");
    EXPECT_GE(Edges("Option2")[1], 0);
    Click("Option1");
    EXPECT_EQ(Inspection::TextOf(Named("Label")), "b");
    Click("Dropdown");
    // Lies outside the list, so it closes without adding to `changes`.
    ClickAt({10, 700});
    EXPECT_FALSE(Inspection::IsShowing(Named("List")));
    EXPECT_EQ(changes, std::vector{1});
}

TEST_F(ControlsTest, InputFieldEditsWholeCharactersAndKeepsKeysFromButtons) {
    Show(R"({"include": "UI/Kit/InputField", "InputField": {"maxLength": 4}},
            {"name": "Ok", "Widget": {"anchor": "Top", "size": 50}, "Button": {"key": "Enter"}},
            {"name": "Fire", "Widget": {"anchor": "Left", "size": 50}, "Button": {"key": "Space"}})");
    InputField& field = Part<InputField>("InputField");
    std::string accepted;
    Part<Button>("Ok").clicked.Connect(*root, [&] { accepted = field.Get(); });
    Part<Button>("Fire").clicked.Connect(*root, [] { ADD_FAILURE(); });
    // Comes before the field has focus and must be dropped.
    Send(TextEvent{"early"});
    Click("InputField");
    // The line break goes and the rest is cut at four characters, which are eight bytes in UTF-8,
    // so a limit counted in bytes would fail here.
    Send(TextEvent{"Жу\nкğ and more"});
    EXPECT_EQ(field.Get(), "Жукğ");
    // Left puts the caret before the last letter, Backspace removes the third, and Home with
    // Delete removes the first. Two letters remain, and the next text goes in front of them. Space
    // must not reach the Fire button.
    for (const Key key : {Key::Space, Key::Left, Key::Backspace, Key::Home, Key::Delete}) Press(key);
    Send(TextEvent{"ก"});
    Press(Key::Enter);
    EXPECT_EQ(accepted, "กуğ");
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(ControlsTest, ScrollViewTakesADragFromItsButtonsCoastsAndStaysInRange) {
    Show(R"({"include": "UI/Kit/ScrollView", "Widget": {"size": 300}, "override": {"Content": {"Column": {"padding": 0},
             "children": [{"name": "Item", "Widget": {"size": [300, 2300]}, "Button": {}}]}}})");
    ScrollView& view = Part<ScrollView>("ScrollView");
    Vec2 reported{-1};
    view.changed.Connect(view, [&](Vec2 position) { reported = position; });
    Part<Button>("Item").clicked.Connect(view, [] { ADD_FAILURE(); });
    EXPECT_EQ(view.VerticalPosition(), 1);
    // The view spans 210 to 510 in height, so this point hits only the part of the item that hangs
    // out below it, which must not take clicks.
    ClickAt({640, 100});

    Drag({640, 300}, {640, 400});
    Step(90);
    // The drag covers 100, so an offset above 150 shows that the content went on after the
    // release.
    EXPECT_GT(view.Offset().y, 150);
    // Content of 2300 in a view of 300 leaves a range of 2000: an offset of 200 is position 0.9.
    EXPECT_NEAR(reported.y, 1 - view.Offset().y / 2000, 1e-4f);

    view.SetVerticalPosition(1);
    // Pulls the content down from its top end, which takes the offset below zero until it springs
    // back.
    Drag({640, 400}, {640, 250});
    EXPECT_LT(view.Offset().y, 0);
    Step(30);
    EXPECT_NEAR(view.Offset().y, 0, 0.02f);

    MoveTo({640, 360});
    Send(WheelEvent{-100});
    Step(60);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-4f);
}

TEST_F(ControlsTest, ACentringScrollViewHoldsShortContentInItsMiddleAndLongContentAtItsEnds) {
    // Content of 100 in a view of 300 leaves 200 over, half of it above, so it rests at -100.
    // Content of 300 or more rests at 0.
    for (const auto& [height, rest] : {std::pair{100.f, -100.f}, {300.f, 0.f}, {900.f, 0.f}}) {
        Show(fmt::format(
            R"({{"include": "UI/Kit/ScrollView", "Widget": {{"size": 300}}, "ScrollView": {{"centre": true}},
                 "override": {{"Content": {{"Column": {{"padding": 0}}, "children": [{{"Widget": {{"size": [300, {}]}}}}]}}}}}})",
            height));
        ScrollView& view = Part<ScrollView>("ScrollView");
        Step(60);
        EXPECT_NEAR(view.Offset().y, rest, 0.5f) << height;
        Drag({640, 300}, {640, 500});
        Step(60);
        // The content of 900 has room to scroll and may stay where the drag took it, so only the
        // lower bound is checked for it.
        if (height <= 300) {
            EXPECT_NEAR(view.Offset().y, rest, 0.5f) << "a drag springs back " << height;
        }
        EXPECT_GE(view.Offset().y, rest) << height;
    }
}

/// A thousand cells of 100, with a header of 40 at every tenth.
class Thousand : public Behaviour, public ListSource {
public:
    int CellCount() const override { return 1000; }
    float CellSize(int index) const override { return index % 10 == 0 ? 40 : 100; }
    Object& MakeCell(RecyclingList& list, int index) override {
        Object& cell = list.TakeCell(Resources::Load<Template>(index % 10 == 0 ? "UI/Kit/Well" : "UI/Kit/Panel"));
        // Named at each call, so that a cell used again for another index can be found under its
        // new name.
        cell.SetName("Cell" + std::to_string(index));
        return cell;
    }
};

TEST_F(ControlsTest, RecyclingListKeepsOnlyTheCellsInView) {
    Show(R"({"include": "UI/Kit/SideList", "Widget": {"anchor": "BottomLeft", "size": [300, 80]},
             "RecyclingList": {"spacing": 0, "padding": 0}})");
    RecyclingList& list = Part<RecyclingList>("SideList");
    list.SetSource(root->Add<Thousand>());
    list.Reload();
    Step();
    EXPECT_EQ(Edges("Cell1"), (std::array{40, 0, 140, 80}));
    // Jumps far more often than there are cells in view, so cells that were not given up would
    // pile up and break the limit of six below.
    for (int index = 0; index < 500; index += 7) list.JumpTo(index);
    list.Scroller().SetHorizontalPosition(1);
    Step();
    // The last cell is 100 wide and ends at the right edge of the view, 300.
    EXPECT_EQ(Edges("Cell999"), (std::array{200, 0, 300, 80}));
    EXPECT_EQ(list.CellAt(1), nullptr);
    EXPECT_LE(Named("Content").ChildCount(), 6);
}

}  // namespace
}  // namespace Engine
