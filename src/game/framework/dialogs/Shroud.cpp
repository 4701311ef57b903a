/*
 * Fades a coloured image in behind a view and out again, and hands clicks to the linked controller
 * in between. Hide also destroys the object when its fade ends.
 */
#include "game/framework/dialogs/Shroud.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<Shroud> registered;
}

void Shroud::Describe(Fields& fields) {
    fields.Required("image", _shroudImage);
    fields.Required("button", _button);
    fields.Optional("color", _shroudColor);
}

void Shroud::OnCreate() {
    _button->clicked.Connect(*this, &Shroud::OnClicked);
}

Shroud& Shroud::initialize(IDialogController& controller) {
    _linkedController = controller;
    return *this;
}

void Shroud::OnClicked() {
    if (!_isInteractable) return;
    if (!_linkedController) {
        return Log::Error("The Shroud item {0} does not have a dialog controller linked", Self().Name());
    }
    _linkedController->OnShroudClicked();
}

void Shroud::Show(float duration) {
    _shroudImage->color = _shroudColor.WithAlpha(0);
    FadeTo(_shroudColor.a, duration, [this] { _isInteractable = true; });
}

void Shroud::Hide(float duration) {
    if (!std::exchange(_isClosing, true)) FadeTo(0, duration, [this] { Self().Destroy(); });
}

void Shroud::FadeTo(float alpha, float duration, std::function<void()> then) {
    // Clicks are ignored from here until the fade of Show completes, so a view cannot be dismissed
    // while its shroud is still appearing or leaving. Hide may interrupt Show, as the new fade
    // replaces the old.
    _isInteractable = false;
    _fade.Kill();
    _fade = _shroudImage->FadeTo(alpha, duration).With(Ease::Linear).OnComplete(*this, std::move(then));
}

}  // namespace QuorvalDI
