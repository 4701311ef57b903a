/*
 * Updates the player's key bank on every frame and then writes its count and remaining time. The
 * update comes first, so both texts reflect keys that were just restored.
 */
#include "game/ui/lobby/battletab/KeyBankView.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {

namespace {
const Registered<KeyBankView> registered;
}

void KeyBankView::Describe(Fields& fields) {
    fields.Required("keyBankText", _keyBankText);
    fields.Required("keyBankTimerText", _keyBankTimerText);
}

void KeyBankView::OnUpdate() {
    UserTable& user = UserDBManager::user();
    user.UpdateKeysInBank(*_localNotificationService);
    const TimeSpan left = user.TimeToUpdateKeysInBank();
    // No time left means no text. Minutes are rounded up, so 90 seconds read as 2 and the last
    // seconds as 1, not 0.
    _keyBankTimerText->Set(left.ticks == 0
                               ? ""
                               : Format(_localeService->GetString("ids_keys_restoring"),
                                        _gameSettings->restoreKeyInBankPerHour, CeilToInt(left.TotalMinutes())));
    _keyBankText->Set(Format("{0}/{1}", user.Current().keysInBankCount, _gameSettings->maxKeyInBankCount));
}

}  // namespace Quorval
