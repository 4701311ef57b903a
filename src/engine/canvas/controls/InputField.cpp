/*
 * Keeps the typed text as code points with a caret index between 0 and their count, and mirrors it
 * as UTF-8 in the label. Typed text enters through Insert and keys through Edit, which raise
 * `changed` when the text changes; Set shares the same filter but stays silent. The PointerRouter
 * holds the focus, so the field asks it instead of keeping a flag.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/PointerRouter.h"
#include "engine/core/Clock.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr double blinkPeriod = 1;
constexpr double blinkOn = 0.6;

bool IsControlCharacter(char32_t character) {
    // The second range is DEL and the C1 controls, 0x7F to 0x9F.
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

const Registered<InputField> inputFieldType;

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("maxLength", maxLength);
    fields.Optional("multiline", multiline);
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Required("caret", caret);
}

std::string InputField::Get() const {
    return Utf8::Encode(characters);
}

void InputField::Set(std::string_view text) {
    characters.clear();
    caretIndex = 0;
    // The length limit and the filter apply here too, and the caret ends up behind the text.
    Add(text);
}

void InputField::Focus() {
    Use<PointerRouter>().SetFocus(this);
}

bool InputField::HasFocus() const {
    const PointerRouter* router = FindModule<PointerRouter>();
    return router && router->Focus() == this;
}

void InputField::Insert(std::string_view text) {
    const std::size_t before = characters.size();
    Add(text);
    // Add only ever inserts, so an equal count means that nothing was accepted.
    if (characters.size() != before) changed.Emit(Get());
}

bool InputField::Edit(Key key) {
    if (key == Key::Escape || (key == Key::Enter && !multiline)) {
        Use<PointerRouter>().SetFocus(nullptr);
        return key == Key::Escape;
    }
    if (key == Key::Enter) Insert("\n");
    // The caret steps back first, so the character before it goes and the caret stays in the gap.
    if (key == Key::Backspace && caretIndex > 0) Erase(--caretIndex);
    if (key == Key::Delete && caretIndex < characters.size()) Erase(caretIndex);
    if (key == Key::Left && caretIndex > 0) --caretIndex;
    if (key == Key::Right && caretIndex < characters.size()) ++caretIndex;
    if (key == Key::Home) caretIndex = 0;
    if (key == Key::End) caretIndex = characters.size();
    return true;
}

void InputField::OnCreate() {
    Control::OnCreate();
    label->wrap = multiline;
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (HasFocus()) Use<PointerRouter>().SetFocus(nullptr);
}

void InputField::OnPointerDown(const Finger& finger) {
    Control::OnPointerDown(finger);
    if (!IsInteractable()) return;
    Focus();
    const Transform2D toScreen = label->GetWidget().ToScreen();
    // Compared on the screen, so that the nearest position is right even where the label is scaled
    // or turned.
    const auto distance = [&](std::size_t index) {
        return glm::distance(toScreen(CaretRect(index).Centre()), finger.position);
    };
    // Runs up to and including the size, since the caret may also stand behind the last character.
    for (std::size_t index = 0; index <= characters.size(); ++index) {
        if (distance(index) < distance(caretIndex)) caretIndex = index;
    }
}

void InputField::ArrangeChildren(const Rect&) {
    // Visible for the first 0.6 of each second, and only with the focus.
    caret->Self().SetActive(HasFocus() && std::fmod(Clock::RealTime(), blinkPeriod) < blinkOn);
    // The caret is anchored at the label's centre, so its position is the offset from there.
    if (HasFocus()) caret->SetPosition(CaretRect(caretIndex).Centre() - label->GetWidget().LocalRect().Centre());
}

void InputField::Add(std::string_view text) {
    for (const char32_t character : Utf8::Decode(text)) {
        const bool allowed = !IsControlCharacter(character) || (multiline && character == U'\n');
        // Each accepted character moves the caret on, so "XY" put between "ab" and "c" gives
        // "abXYc" with the caret before "c". Once the limit is reached the rest is dropped.
        if (allowed && std::ssize(characters) < maxLength) characters.insert(caretIndex++, 1, character);
    }
    Show();
}

void InputField::Erase(std::size_t index) {
    characters.erase(index, 1);
    Show();
    changed.Emit(Get());
}

void InputField::Show() {
    label->SetLiteral(Get());
    if (placeholder) placeholder->SetActive(characters.empty());
}

Rect InputField::CaretRect(std::size_t index) const {
    return label->CaretAt(index, label->GetWidget().LocalRect());
}

}  // namespace Engine
