#pragma once

#include "engine/canvas/WidgetPart.h"
#include "engine/scene/Tween.h"

namespace Engine {

/// Fades, greys or disables a widget together with everything below it. Groups nest.
class Group : public WidgetPart {
public:
    void Describe(Fields& fields) override;
    Tween FadeTo(float target, float seconds);

    void Prepare(Painter& painter, const Rect& rect) override;
    bool Admits(Vec2, const Rect&) const override { return blocks; }

    /// It has no bearing on the pointer.
    float alpha = 1;
    /// When off, the controls below still stop the pointer but do not answer it.
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocks = true;
    bool grey = false;
};

}  // namespace Engine
