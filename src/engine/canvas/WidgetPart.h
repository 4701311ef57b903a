#pragma once

#include "engine/canvas/Widget.h"

namespace Engine {

class Painter;

/// A behaviour that takes part in its widget's layout, drawing or hit test. Rectangles and points are in the widget's
/// own plane.
class WidgetPart : public Behaviour {
public:
    Widget& GetWidget() const { return Widget::Of(Self()); }
    int Order() const override { return Widget::EarlyOrder; }
    void OnCreate() override { GetWidget(); }

    /// The room that it needs.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }
    virtual void ArrangeChildren(const Rect& /*rect*/) {}

    /// Changes how the widget and everything below it is drawn.
    virtual void Prepare(Painter& /*painter*/, const Rect& /*rect*/) {}
    virtual void Draw(Painter& /*painter*/, const Rect& /*rect*/) {}
    /// Limits where the children are drawn.
    virtual void ClipChildren(Painter& /*painter*/, const Rect& /*rect*/) {}

    /// Whether the pointer stops at this widget.
    virtual bool Blocks() const { return false; }
    /// Whether the pointer, at that point, may reach the widget and everything below it.
    virtual bool Admits(Vec2 /*point*/, const Rect& /*rect*/) const { return true; }
};

/// Calls `action` with each of the object's enabled behaviours that is a T.
template <class T, class Action>
void ForEachEnabled(const Object& object, Action action) {
    for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
        Behaviour& behaviour = *object.Behaviours()[i];
        if (T* match = dynamic_cast<T*>(&behaviour); match && behaviour.IsEnabled()) action(*match);
    }
}

template <class T>
bool HasEnabled(const Object& object) {
    bool found = false;
    ForEachEnabled<T>(object, [&](const T&) { found = true; });
    return found;
}

}  // namespace Engine
