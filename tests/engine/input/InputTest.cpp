/*
 * Feeds raw key, mouse and touch events to the input system and checks what it makes of them: key
 * states for a frame, fingers, a pinch factor and aiming. A shown control decides which fingers
 * count as free.
 */
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using InputTest = CanvasTest;
using Phase = TouchEvent::Phase;

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    Input& input = Use<Input>();
    input.Post(KeyEvent{Key::W, true});
    // Post only queues the press, so it is handled in the same frame as this release.
    Hold(Key::W, false);
    EXPECT_TRUE(input.WasPressed(Key::W) && input.WasReleased(Key::W) && !input.IsHeld(Key::W));
    Step();
    EXPECT_FALSE(input.WasPressed(Key::W));
}

TEST_F(InputTest, TheRightButtonAimsOverControlsAndTurnsTheLeftIntoTheMiddle) {
    Show(R"({"Button": {}})");
    Input& input = Use<Input>();
    // Neither button may put a finger down while aiming, even over the control.
    input.fingerDown.Connect(input, [](const Finger&) { ADD_FAILURE(); });
    MoveTo({100, 100});
    Hold(Key::MouseRight, true);
    Hold(Key::MouseLeft, true);
    EXPECT_TRUE(input.WasPressed(Key::MouseMiddle));
    Send(MouseMoveEvent{{100, 100}, {5000, -3}});
    ASSERT_EQ(input.FreeFingers().size(), 1u);
    // Aiming takes the motion the event reports. The position has not changed, so the difference
    // of positions would be zero.
    EXPECT_EQ(input.FreeFingers()[0].delta, Vec2(5000, -3));
    Hold(Key::MouseRight, false);
    Hold(Key::MouseLeft, false);
    EXPECT_FALSE(input.IsHeld(Key::MouseMiddle));
    EXPECT_TRUE(input.Fingers().empty());
}

TEST_F(InputTest, TouchesPinchKnowWhereTheyStartedAndEndWithTheFocus) {
    Show(R"({"Widget": {"anchor": "BottomLeft", "size": 150}, "Image": {}})");
    Input& input = Use<Input>();
    Hold(Key::W, true);
    Send(TouchEvent{70, Phase::Began, {100, 100}});
    Send(TouchEvent{71, Phase::Began, {200, 100}});
    Send(TouchEvent{70, Phase::Moved, {400, 100}});
    // The touches were 100 apart and are now 200.
    EXPECT_FLOAT_EQ(input.Pinch(), 2);
    ASSERT_EQ(input.FreeFingers().size(), 1u);
    // The first touch began on the image and stays bound to it after moving off, so only the
    // second is free.
    EXPECT_EQ(input.FreeFingers()[0].index, 1);

    int lifted = 0;
    input.fingerUp.Connect(input, [&](const Finger&) { ++lifted; });
    Send(FocusLostEvent{});
    EXPECT_EQ(lifted, 2);
    EXPECT_FALSE(input.IsHeld(Key::W));
}

}  // namespace
}  // namespace Engine
