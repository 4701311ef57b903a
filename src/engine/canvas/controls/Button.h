#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/input/Key.h"

namespace Engine {

class Button : public Control {
public:
    void Describe(Fields& fields) override;
    void OnClick(const Finger& finger) override;

    Signal<> clicked;
    /// Presses the button for as long as it is held, unless something covers the button's centre.
    Key key = Key::None;
};

}  // namespace Engine
