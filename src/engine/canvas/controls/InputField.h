#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"
#include "engine/input/Key.h"

namespace Engine {

/// Text that the player types. It takes the keyboard when it is clicked.
class InputField : public Control {
public:
    void Describe(Fields& fields) override;

    std::string Get() const;
    /// Only the player's changes raise `changed`.
    void Set(std::string_view text);
    void Focus();
    bool HasFocus() const;

    /// At the caret; what does not fit or cannot be shown is left out.
    void Insert(std::string_view text);
    /// False for a key that ends the editing and should still reach the buttons.
    bool Edit(Key key);

    Signal<const std::string&> changed;
    /// The keyboard went elsewhere, or Enter was pressed.
    Signal<const std::string&> editingEnded;
    /// In characters.
    int maxLength = 256;
    bool multiline = false;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const Finger& finger) override;
    void ArrangeChildren(const Rect& rect) override;
    bool Sinks() const override { return false; }
    void Add(std::string_view text);
    void Erase(std::size_t index);
    void Show();
    Rect CaretRect(std::size_t index) const;

    std::u32string characters;
    std::size_t caretIndex = 0;
    Ref<Text> label;
    Ref<Object> placeholder;
    /// A child of the label, anchored at its centre.
    Ref<Widget> caret;
};

}  // namespace Engine
