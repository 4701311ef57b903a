/*
 * Clicks on either button go through MoveBy, which redraws only on a change. Draw both writes the
 * text and raises OnValueChanged, so the drawing at start raises it too.
 */
#include "game/devtools/NumericStepper.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Fields.h"

namespace Quorval {
namespace {
const Registered<NumericStepper> registered;
}

void NumericStepper::Describe(Fields& fields) {
    fields.Required("UpNumberButton", UpNumberButton);
    fields.Required("DownNumberButton", DownNumberButton);
    fields.Required("ValueText", ValueText);
    fields.Optional("MinValue", MinValue);
    fields.Optional("MaxValue", MaxValue);
    fields.Optional("Step", Step);
    fields.Optional("Value", Value);
    fields.Optional("Suffix", Suffix);
}

void NumericStepper::OnStart() {
    Draw();
    UpNumberButton->clicked.Connect(*this, &NumericStepper::OnUpNumberButtonClick);
    DownNumberButton->clicked.Connect(*this, &NumericStepper::OnDownNumberButtonClick);
}

void NumericStepper::MoveBy(int change) {
    // With a maximum of 100, a step of 5 takes 98 to 100; the next click changes nothing and
    // raises no signal.
    const int moved = std::clamp(Value + change, MinValue, MaxValue);
    if (std::exchange(Value, moved) != moved) Draw();
}

void NumericStepper::Draw() {
    ValueText->Set(std::to_string(Value) + Suffix);
    OnValueChanged.Emit();
}

}  // namespace Quorval
