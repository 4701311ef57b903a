/*
 * Turns three battle notifications into dialog calls: one shows the result screen, and the other
 * two show and close the game screen.
 */
#include "game/battle/GameService.h"

#include "game/framework/dialogs/Dialogs.h"

namespace Quorval {

std::vector<NotificationType> GameService::observedNotifications() const {
    return {NotificationType::ShowGameResult, NotificationType::ShowGameScreen, NotificationType::HideGameScreen};
}

// A type added to observedNotifications also needs a case here, because the default ignores it.
void GameService::onNotification(NotificationType notificationType, const Payload&) {
    using enum DialogCreationOptions;
    switch (notificationType) {
        case NotificationType::ShowGameResult: return Dialogs::Show(ViewName::ResultScreen, NoShroud);
        case NotificationType::ShowGameScreen:
            return Dialogs::Show(ViewName::GameScreen, DisplayWithoutAnimation | NoShroud);
        case NotificationType::HideGameScreen: return Dialogs::Close(ViewName::GameScreen, true);
        default: return;
    }
}

}  // namespace Quorval
