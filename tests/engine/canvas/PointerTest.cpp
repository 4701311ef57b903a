/*
 * Drives buttons with simulated mouse and keys, and reads the outcome from one string. ShowButtons
 * makes each button add its name to that string, so a test sees which buttons were clicked, how
 * often and in what order. The cases cover what lies on top, where a press starts and ends, keys
 * shared by two buttons, and trees that change between or during clicks.
 */
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

class PointerTest : public CanvasTest {
protected:
    /// Every click adds the button's name to `clicks`.
    void ShowButtons(const std::string& children) {
        for (Button* button : Show(children).GetAllBelow<Button>(true)) {
            button->clicked.Connect(*button, [this, button] { clicks += button->Self().Name(); });
        }
    }

    std::string clicks;
};

TEST_F(PointerTest, OnlyWhatBlocksKeepsAClickFromAButton) {
    // True means the click still reaches A. The masked case turns on its round edge: the circle's
    // centre is about 64 from A's, outside the radius of 50, though its square would cover A's
    // centre.
    const std::pair<const char*, bool> covers[] = {
        {R"({"Text": {"text": "words"}})", true},
        {R"({"Image": {"picture": "UI/Shapes/Glow"}})", true},
        {R"({"Image": {"blocks": false}})", true},
        {R"({"Image": {}, "active": false})", true},
        {R"({"Image": {}, "scale": 0})", true},
        {R"({"Group": {"blocks": false}, "children": [{"Image": {}}]})", true},
        {R"({"Canvas": {"order": -1}, "Image": {}})", true},
        {R"({"position": [45, 45], "Widget": {"size": 100}, "Mask": {"radius": 50}, "children": [{"Image": {}}]})",
         true},
        {R"({"Image": {"color": "clear"}})", false},
        {R"({"Group": {"alpha": 0, "interactable": false}, "children": [{"Button": {}}]})", false},
    };
    int fingers = 0;
    // Counts lifted fingers that went down over a control. Each case must add exactly one, whether
    // A or its cover took the press, and the Space key must add none.
    Use<Input>().fingerUp.Connect(Use<Input>(), [&](const Finger& finger) { fingers += finger.startedOverControl; });
    for (const auto& [cover, reaches] : covers) {
        clicks.clear();
        ShowButtons(std::string{R"({"name": "A", "Widget": {"size": 100}, "Button": {"key": "Space"}},)"} + cover);
        EXPECT_EQ(Inspection::TapPoint(Named("A")).has_value(), reaches) << cover;
        Click("A");
        Press(Key::Space);
        // One A comes from the pointer and one from Space, so a cover that stops clicks has to
        // stop the button's key too.
        EXPECT_EQ(clicks, reaches ? "AA" : "") << cover;
        root->Destroy();
    }
    EXPECT_EQ(fingers, std::ssize(covers));
}

TEST_F(PointerTest, AClickNeedsAPressAndAReleaseOnAnInteractableButton) {
    ShowButtons(R"({"name": "A", "Widget": {"size": 100}, "Button": {}, "children": [{"Image": {}}]})");
    // Leaving A before the release, or entering it after the press, is no click.
    Drag({640, 360}, {900, 360});
    Drag({900, 360}, {640, 360});
    // This press is never released; losing the focus has to end it without a click.
    Hold(Key::MouseLeft, true);
    Send(FocusLostEvent{});
    EXPECT_FALSE(Part<Button>("A").IsPressed());
    Part<Button>("A").interactable = false;
    Click("A");
    EXPECT_EQ(clicks, "");
    Part<Button>("A").interactable = true;
    // Moving 60 units during the press is fine as long as both ends are on A.
    Drag({610, 360}, {670, 360});
    EXPECT_EQ(clicks, "A");
}

TEST_F(PointerTest, AKeyHoldsOnlyTheFrontButton) {
    ShowButtons(R"({"name": "A", "Widget": {"anchor": "Left", "size": 50}, "Button": {"key": "Escape"}},
                   {"name": "B", "Widget": {"anchor": "Right", "size": 50}, "Button": {"key": "Escape"}})");
    Hold(Key::Escape, true);
    // A second down event for a key already held adds no click, and the first one clicked before
    // any release.
    Send(KeyEvent{Key::Escape, true, true});
    EXPECT_EQ(clicks, "B");
    EXPECT_TRUE(Part<Button>("B").IsPressed());
    Hold(Key::Escape, false);
    EXPECT_FALSE(Part<Button>("B").IsPressed());
}

TEST_F(PointerTest, AWidgetMovedIntoAnotherDialogAndBackStaysInPlaceAndClickable) {
    ShowButtons(R"({"name": "Home", "Widget": {"anchor": "TopRight", "size": 300}, "children": [
                      {"name": "A", "Widget": {"anchor": "BottomEdge", "size": [-20, 60]}, "Button": {}}]},
                   {"name": "Overlay", "Image": {}})");
    // A moves between parents of different sizes, so its layout has to be worked out anew for the
    // edges to stay equal.
    const auto place = Edges("A");
    Part<Widget>("A").MoveUnder(Named("Overlay"));
    Click("A");
    EXPECT_EQ(Edges("A"), place);
    Part<Widget>("A").MoveUnder(Named("Home"));
    Click("A");
    EXPECT_EQ(Edges("A"), place);
    // Only the click inside Overlay counts. Back under Home, A lies behind Overlay's image again,
    // which takes the second one.
    EXPECT_EQ(clicks, "A");
}

TEST_F(PointerTest, ListenersMayChangeAndTheScreenMayGoDuringAClick) {
    ShowButtons(R"({"name": "A", "Button": {}})");
    Button& button = Part<Button>("A");
    button.clicked.Connect(button, [&] {
        // Clears the list while it is being run, which removes this listener and the one that
        // records names. The replacement must wait for the next click, or the root would already
        // be gone at the ASSERT.
        button.clicked.Clear();
        button.clicked.Connect(button, [&] { root->Destroy(); });
    });
    Click("A");
    ASSERT_TRUE(root);
    Click("A");
    EXPECT_FALSE(root);
    ClickAt({640, 360});
    EXPECT_EQ(clicks, "A");
}

}  // namespace
}  // namespace Engine
