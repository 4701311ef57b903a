#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"

namespace Engine {

/// A choice among a few texts, which drop down in a list when it is clicked.
class Dropdown : public Control {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    /// Those that are text keys are translated.
    void SetOptions(std::vector<std::string> texts);
    /// -1 for none.
    int Selected() const { return selected; }
    /// Only the player's changes raise `changed`.
    void Select(int index);

    Signal<int> changed;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClick(const Finger& finger) override;
    bool Sinks() const override { return false; }
    void AddItem(int index);
    void Choose(int index);
    void Close();

    std::vector<std::string> options;
    int selected = 0;
    Ref<Text> label;
    /// Holds the list and the backdrop.
    Ref<Object> popup;
    Ref<Widget> list;
    Ref<Button> backdrop;
    /// Has a Button, a Text somewhere below it, and a child "Selected".
    Asset<Template> item;
};

}  // namespace Engine
