#pragma once

#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

/// Offers two sides, announces the choice, and goes away once the match is under way.
class ChooseSideScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    void OnSideAButtonClick() { Choose(0); }
    void OnSideBButtonClick() { Choose(1); }

private:
    void onAppInitialized() override;
    void Choose(int side);
    Routine CloseWhenPlaying();

    Ref<Button> _sideAButton;
    Ref<Button> _sideBButton;
};

}  // namespace Quorval
