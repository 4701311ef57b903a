#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Quorval {

/// A number between two buttons, which step it as far as its bounds.
class NumericStepper : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void OnUpNumberButtonClick() { MoveBy(Step); }
    void OnDownNumberButtonClick() { MoveBy(-Step); }

    Signal<> OnValueChanged;
    int MinValue = 0;
    int MaxValue = 100;
    int Step = 1;
    int Value = 0;
    std::string Suffix;

private:
    void OnStart() override;
    void MoveBy(int change);
    void Draw();

    Ref<Button> UpNumberButton;
    Ref<Button> DownNumberButton;
    Ref<Text> ValueText;
};

}  // namespace Quorval
