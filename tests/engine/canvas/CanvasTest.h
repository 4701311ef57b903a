/*
 * Gives canvas tests a way to build a layout from JSON text, find its widgets by name and work
 * them with mouse and keys. Show comes first, as the lookups start from the root that it sets.
 * Input is posted as events with a step after each, so the effects can be checked straight after a
 * call.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspection.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace Engine {

/// A canvas made from a layout in the test, and a mouse to work it with.
class CanvasTest : public EngineTest {
protected:
    // `children` is the inside of a JSON array, so several objects are separated by commas. The
    // counter gives each layout of a test its own file.
    Object& Show(const std::string& children) {
        const std::string name = "Layout" + std::to_string(++layouts);
        WriteContent(name + ".json", R"({"Canvas": {}, "children": [)" + children + "]}");
        root = Instantiate(name);
        Step();
        return *root;
    }

    Object& Named(std::string_view name) { return *Ref<Object>{root->Find(name)}; }
    template <class T>
    T& Part(std::string_view name) {
        return Named(name).Require<T>();
    }
    /// Left, bottom, right and top, rounded.
    std::array<int, 4> Edges(std::string_view name) {
        const Rect rect = Part<Widget>(name).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
    }

    void Send(InputEvent event) {
        Use<Input>().Post(std::move(event));
        Step();
    }
    void MoveTo(Vec2 point) { Send(MouseMoveEvent{point}); }
    void Hold(Key key, bool down) { Send(KeyEvent{key, down}); }
    void Press(Key key) {
        Hold(key, true);
        Hold(key, false);
    }
    void ClickAt(Vec2 point) {
        MoveTo(point);
        Press(Key::MouseLeft);
    }
    void Click(std::string_view name) { ClickAt(Part<Widget>(name).ScreenRect().Centre()); }
    // Moves in five equal parts, so 300 to 400 passes 320, 340, 360 and 380, and releases at the
    // end point.
    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        Hold(Key::MouseLeft, true);
        for (int step = 1; step <= 5; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / 5));
        Hold(Key::MouseLeft, false);
    }

    Ref<Object> root;

private:
    int layouts = 0;
};

}  // namespace Engine
