#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A switch that shows one object while it is on and another while it is off.
class Toggle : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return on; }
    /// Only the player's changes raise `changed`.
    void SetOn(bool value);

    Signal<bool> changed;

private:
    void OnCreate() override;
    void OnClick(const Finger& finger) override;

    bool on = false;
    Ref<Object> whenOn;
    Ref<Object> whenOff;
};

}  // namespace Engine
