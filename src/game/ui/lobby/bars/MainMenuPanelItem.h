#pragma once

#include <functional>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/Namespaces.h"
#include "game/framework/dialogs/ViewName.h"

namespace Quorval {

/// One button of the tab bar. It cannot be pressed while its tab is the selected one.
class MainMenuPanelItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Button& GetButton() const { return *_button; }
    /// The text key of the tab's name.
    const std::string& Label() const { return _label; }
    bool IsButtonEnabled() const { return _button->interactable; }
    void EnableButton(float fadeDuration, bool instant) { SetSelected(false, instant ? 0 : fadeDuration); }
    void DisableButton(float fadeDuration, bool instant) { SetSelected(true, instant ? 0 : fadeDuration); }
    void NotifyIconShow(bool show) { _notifyIcon->SetActive(show); }

    std::function<void(MainMenuPanelItem&, bool instant)> OnClickAction;
    QuorvalDI::ViewName ViewName{};

private:
    void OnCreate() override;
    void OnButtonClick();
    void SetSelected(bool selected, float seconds);

    /// The icon's tint while the tab is selected.
    Color BlackColor{0, 0, 0, 1};
    /// Its tint at other times.
    Color WhiteColor;
    float _selectedScale = 1.3f;
    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Text> _text;
    Ref<Object> _notifyIcon;
    std::string _label;

    Tween _tint;
    Tween _growth;
};

}  // namespace Quorval
