/*
 * Shows a tab button as selected or idle, and leaves the choice between the two to the bar. A
 * press only calls `OnClickAction`; the bar answers through `EnableButton` and `DisableButton`,
 * which both end in `SetSelected`. The button's `interactable` doubles as the record of the
 * selection.
 */
#include "game/ui/lobby/bars/MainMenuPanelItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Quorval {

namespace {
const Registered<MainMenuPanelItem> registered;
}

void MainMenuPanelItem::Describe(Fields& fields) {
    fields.Optional("selectedTint", BlackColor);
    fields.Optional("idleTint", WhiteColor);
    fields.Optional("selectedScale", _selectedScale);
    fields.Required("button", _button);
    fields.Required("icon", _icon);
    fields.Required("text", _text);
    fields.Required("notifyIcon", _notifyIcon);
    fields.Optional("label", _label);
}

void MainMenuPanelItem::OnCreate() {
    _text->SetKey(_label);
    _button->clicked.Connect(*this, &MainMenuPanelItem::OnButtonClick);
}

void MainMenuPanelItem::OnButtonClick() {
    // Empty until the bar has set it, and calling an empty `std::function` throws.
    if (OnClickAction) OnClickAction(*this, false);
}

void MainMenuPanelItem::SetSelected(bool selected, float seconds) {
    // Without feedback it does not turn grey.
    _button->interactable = _button->feedback = !selected;
    // Tweens left from a quick change of tabs would otherwise work against the new ones.
    _tint.Kill();
    _growth.Kill();
    _tint = _icon->TintTo(selected ? BlackColor : WhiteColor, seconds);
    _growth = Tweens::Scale(_icon->Self(), Vec3(selected ? _selectedScale : 1), seconds).With(Ease::OutBack);
    // An instant change comes in as 0 seconds and is completed here, so the final look is in place
    // on return.
    if (seconds > 0) return;
    _tint.Complete();
    _growth.Complete();
}

}  // namespace Quorval
