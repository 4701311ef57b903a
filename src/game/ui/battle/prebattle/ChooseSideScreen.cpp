/*
 * Sends the chosen side as a notification and separately polls the match phase to know when to
 * close. The polling starts with the screen and not with the choice, so the screen also goes away
 * if the match begins before a side was picked.
 */
#include "game/ui/battle/prebattle/ChooseSideScreen.h"

#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"

namespace Quorval {
namespace {

const Registered<ChooseSideScreen> registered;

}  // namespace

void ChooseSideScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("sideAButton", _sideAButton);
    fields.Required("sideBButton", _sideBButton);
}

void ChooseSideScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    OnTap(_sideAButton, &ChooseSideScreen::OnSideAButtonClick);
    OnTap(_sideBButton, &ChooseSideScreen::OnSideBButtonClick);
    Run(CloseWhenPlaying());
}

void ChooseSideScreen::Choose(int side) {
    dispatch(NotificationType::StartGameWithSide, side);
    // Locked after the first tap, so that a second one cannot announce another side.
    _sideAButton->interactable = _sideBButton->interactable = false;
}

Routine ChooseSideScreen::CloseWhenPlaying() {
    while (GameController::CurrentPhase() != GamePhase::Playing) co_await Seconds(0.1f);
    co_await Seconds(1);
    close(true);
}

}  // namespace Quorval
