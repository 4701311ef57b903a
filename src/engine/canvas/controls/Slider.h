#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A value chosen by dragging a handle from left to right. The handle travels across its parent.
class Slider : public Control, public DragHandler {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Only the player's changes raise `changed`.
    void SetValue(float wanted);

    Signal<float> changed;
    float min = 0;
    float max = 1;
    /// Zero for any value in the range.
    float step = 0;

private:
    void OnCreate() override;
    bool Sinks() const override { return false; }
    void OnPointerDown(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;

    float value = 0;
    Ref<Image> fill;
    Ref<Widget> handle;
};

}  // namespace Engine
