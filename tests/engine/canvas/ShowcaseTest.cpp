/*
 * Renders a real scene offscreen and compares the colour of one point on a button as it is
 * hovered, pressed and disabled. Input is posted, a step handles and draws it, and the pixel is
 * then read from a screenshot.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Widget.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

Vec3 ColorAt(Vec2 screenPoint) {
    const TexturePtr shot = Use<Graphics>().Screenshot();
    const glm::ivec2 pixel(screenPoint * Use<Window>().Scale());
    // Rows are stored bottom first, four bytes to a pixel: in a shot 768 high, y 0 reads row 767.
    const auto rgb = shot->Pixels().subspan(((shot->Height() - 1 - pixel.y) * shot->Width() + pixel.x) * 4);
    return Vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
}

TEST(Showcase, AButtonIsDrawnWhereItIsClickedAndShowsItsState) {
    Runtime runtime{{.size = {1024, 768}, .drawing = true, .offscreen = true, .seed = 1}};
    Button& button = Instantiate("UI/Showcase/Scene").Find("Battle")->Require<Button>();
    runtime.Step(0.1, false);
    const Vec2 face = button.GetWidget().ScreenRect().min + Vec2(24, 24);
    const auto after = [&](InputEvent event) {
        Use<Input>().Post(event);
        runtime.Step(0.1, false);
        return ColorAt(face);
    };

    const Vec3 amber = ColorAt(face);
    EXPECT_LT(glm::distance(amber, Vec3(1, 0.63f, 0.1f)), 0.12f);
    EXPECT_GT(Use<Graphics>().LastFrame().triangles, 0u);
    // Each call builds on the state the last one left: the pointer stays on the face, so the press
    // needs no position.
    EXPECT_GT(after(MouseMoveEvent{face}).y, amber.y + 0.04f);
    EXPECT_LT(after(KeyEvent{Key::MouseLeft, true}).y, amber.y - 0.04f);
    button.interactable = false;
    const Vec3 grey = after(KeyEvent{Key::MouseLeft, false});
    // Grey has red and blue nearly equal, while amber has them at about 1 and 0.1.
    EXPECT_NEAR(grey.x, grey.z, 0.1f);
}

}  // namespace
}  // namespace Engine
