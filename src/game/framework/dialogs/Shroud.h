#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/dialogs/IDialogController.h"

namespace QuorvalDI {

/// Dims and blocks what lies beneath a view. While it is fully there, it passes clicks on to that view.
class Shroud : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Shroud& initialize(IDialogController& controller);
    void Show(float duration);
    /// Fades out and destroys the shroud. Only the first call counts.
    void Hide(float duration);

private:
    void OnCreate() override;
    void OnClicked();
    void FadeTo(float alpha, float duration, std::function<void()> then);

    Ref<Image> _shroudImage;
    Ref<Button> _button;
    Color _shroudColor{0, 0, 0, 0.85f};

    Ref<IDialogController> _linkedController;
    Tween _fade;
    bool _isClosing = false;
    bool _isInteractable = true;
};

}  // namespace QuorvalDI
