/*
 * Drives the dialog for the chest in one slot: starting its wait, paying to skip it, or shortening
 * it with a video. InitWithData settles the slot and its record, and ShowUnlockState then picks
 * one of three layouts. Only the layout with a running wait starts the routine that refreshes
 * price, video button and timer every second, and that closes the dialog once the wait is over.
 * The display and the purchase share _unlockNowPrice, so the amount charged is the one last shown.
 */
#include "game/ui/shop/chests/CasePreviewScreen.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/RewardedVideo.h"
#include "game/ui/shared/cards/TankMarks.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

const Registered<CasePreviewScreen> registered;

/// Also in its last second: a wait that has begun is never offered to begin again.
bool IsUnlocking(int slot) {
    // A remainder of 0.4 seconds still counts here, while the whole-second test in
    // IsAnotherSlotUnlocking turns it into 0.
    return UserDBManager::user().GetChestTimerInSlot(slot) > 0;
}

}  // namespace

void CasePreviewScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("contents", _contents);
    fields.Required("startUnlockButton", _startUnlockButton);
    fields.Required("unlockNowButton", _unlockNowButton);
    fields.Required("videoButton", _videoButton);
    fields.Required("messageText", _messageText);
    fields.Required("price", _priceTag);
    fields.Required("timerHolder", _timerHolder);
    fields.Required("timerText", _timerText);
}

void CasePreviewScreen::SetButtonListeners() {
    _startUnlockButton->clicked.Connect(*this, &CasePreviewScreen::OnStartUnlockButtonClick);
    _videoButton->clicked.Connect(*this, &CasePreviewScreen::OnDecreaseChestTimeButtonClick);
    OnTap(_unlockNowButton, &CasePreviewScreen::OnUnlockNowButtonClick);
}

void CasePreviewScreen::InitWithData(const Payload& data) {
    // Slots count from 0, so -1 marks data that is no int.
    _index = data.Is<int>() ? data.Get<int>() : -1;
    _chestRecord = Chests::Find(UserDBManager::user().GetChestInSlot(_index));
    if (!_chestRecord) return close(true);

    _contents.Show(*_chestRecord, ChestContents::Detail::Guaranteed);
    // This does not end the method: the layout below is still filled in while the dialog closes.
    if (UserDBManager::user().IsChestReadyInSlot(_index)) close();
    ShowUnlockState();
    // The price is read when the binding runs, not when it is made, so the tag keeps up with later
    // refreshes.
    _playerDataService->AddPlayerDataBinding(*this, [this](bool) { _priceTag.Show(_unlockNowPrice); });
    dispatch(NotificationType::ShowNextStepMainMenuTutorial);
}

bool CasePreviewScreen::IsAnotherSlotUnlocking() const {
    for (int slot = 0; slot < UserTable::ChestSlotCount; ++slot) {
        // A wait in its last part-second is as good as over and holds nothing back.
        if (slot != _index && static_cast<int>(UserDBManager::user().GetChestTimerInSlot(slot)) > 0) return true;
    }
    return false;
}

// Busy wins over unlocking, so the two are never true together. Busy shows the message and a
// price, unlocking shows the timer and a price, and neither leaves just the start button. The
// video button starts hidden, and only ShowProgress can reveal it.
void CasePreviewScreen::ShowUnlockState() {
    const bool busy = IsAnotherSlotUnlocking();
    const bool unlocking = !busy && IsUnlocking(_index);
    SetShown(_messageText, busy);
    SetShown(_unlockNowButton, busy || unlocking);
    SetShown(_startUnlockButton, !busy && !unlocking);
    SetShown(_timerHolder, unlocking);
    SetShown(_videoButton, false);
    // Set once, because no refresh routine runs in this layout.
    if (busy) SetUnlockNowPrice(DBManager::chestTable().GetChestCost(_chestRecord->id));
    if (unlocking) Run(UpdateUnlockNowPriceCo());
}

void CasePreviewScreen::SetUnlockNowPrice(Price price) {
    _unlockNowPrice = price;
    _priceTag.Show(price);
}

Routine CasePreviewScreen::UpdateUnlockNowPriceCo() {
    // UpdateTimer closes the dialog when the wait ends, and this test then stops the loop.
    while (!IsClosing()) {
        ShowProgress();
        co_await Seconds(1);
    }
}

void CasePreviewScreen::ShowProgress() {
    SetUnlockNowPrice(DBManager::chestTable().GetChestCostInSlot(_index));
    SetShown(_videoButton, _advertisementService->CaseOpenSpeedUpReady());
    UpdateTimer();
}

void CasePreviewScreen::UpdateTimer() {
    const TimeSpan left = TimeSpan::FromSeconds(UserDBManager::user().GetChestTimerInSlot(_index));
    // Total hours are cut to a whole number: 3,725 seconds gives 1 and reads as 1 hour 2 minutes,
    // while 3,599 gives 0 and reads as 59 minutes 59 seconds.
    const int hours = static_cast<int>(left.TotalHours());
    _timerText->Set(
        hours > 0 ? Format(_localeService->GetString("ids_chest_hours_minutes"), hours, left.Minutes())
                  : Format(_localeService->GetString("ids_chest_minutes_seconds"), left.Minutes(), left.Seconds()));
    if (!IsUnlocking(_index)) close();
}

void CasePreviewScreen::OnStartUnlockButtonClick() {
    Sounds::Play(Sounds::UIStartChestUnlock);
    UserDBManager::user().StartOpenChestInSlot(_index);
    dispatch(NotificationType::UpdateCaseSlots);
    close(true);
}

void CasePreviewScreen::OnUnlockNowButtonClick() {
    UserTable& user = UserDBManager::user();
    // The wait may have ended since the price was last shown, and then there is nothing left to pay for.
    if (!_chestRecord || user.GetChestInSlot(_index) != _chestRecord->id || user.IsChestReadyInSlot(_index)) {
        return close();
    }
    const bool bought = Chests::Buy(*_chestRecord, _unlockNowPrice, OutcomeMoneyReasons::LobbyChestUnlockNow, [&] {
        _playerDataService->GrantChestRewards(user.GetItemsFromChestInSlot(_index),
                                              IncomeMoneyReasons::LobbyChestUnlockNow,
                                              IncomeItemReasons::LobbyChestUnlockNow);
    });
    // Without a purchase the dialog stays open and no opening is announced.
    if (!bought) return;
    dispatch(NotificationType::OpenContainerFromLobby, _chestRecord);
    close(true);
}

void CasePreviewScreen::OnDecreaseChestTimeButtonClick() {
    // The slot is captured by value, so the wait is shortened even if the dialog has gone by then.
    // The timer is cut first, so that ShowProgress and the slots' listeners read the new time.
    WatchVideo(&IAdvertisementService::ShowCaseOpenSpeedUp, [preview = Ref(this), slot = _index] {
        UserDBManager::user().DecreaseChestTimerInSlot(slot);
        if (preview) preview->ShowProgress();
        dispatch(NotificationType::UpdateCaseSlots);
    });
}

}  // namespace Quorval
