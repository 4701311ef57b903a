/*
 * Draws one chest slot and reacts to taps on it. SetChest derives the state from the player's
 * saved slot, SetState switches the parts that belong to it, and RunTimer calls SetChest again
 * when the wait ends. The chest and its timer live in the user table under Index, so after a
 * change the slot is read again instead of being patched here.
 */
#include "game/ui/lobby/battletab/LobbyBoxItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/online/ads/IAdvertisementService.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/shared/RewardedVideo.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

const Registered<LobbyBoxItem> registered;

std::string Localized(std::string_view key) {
    return App::Get<ILocaleService>().GetString(key);
}

/// In the two largest units, such as "2h 05m". With `brief` a second unit of 0 is left out.
std::string Duration(double seconds, bool brief) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Total hours are used so that days are not lost: 26 hours stay 26, not 2. For 7200 seconds
    // the brief form gives only the hours, while the full form adds "00" minutes. For 90 seconds
    // it is 1 minute and 30 seconds.
    const int hours = static_cast<int>(span.TotalHours());
    const int minor = hours > 0 ? span.Minutes() : span.Seconds();
    std::string text = hours > 0 ? Format("{0}{1}", hours, Localized("ids_h"))
                                 : Format("{0}{1}", span.Minutes(), Localized("ids_min"));
    if (minor > 0 || !brief) text += Format(" {0:00}{1}", minor, Localized(hours > 0 ? "ids_min" : "ids_sec"));
    return text;
}

}  // namespace

void LobbyBoxItem::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("caseSlotText", _caseSlotText);
    fields.Required("content", _content);
    fields.Required("caseImage", _caseImage);
    fields.Required("upperText", _upperText);
    fields.Required("bottomText", _bottomText);
    fields.Required("hoverTimer", _hoverTimer);
    fields.Required("hoverOpen", _hoverOpen);
    fields.Required("timer", _timer);
    fields.Required("timeText", _timeText);
    fields.Required("priceItem", _priceItem);
    fields.Required("videoButton", _videoButton);
    fields.Optional("index", Index);
}

void LobbyBoxItem::onAppInitialized() {
    _button->clicked.Connect(*this, &LobbyBoxItem::OnItemClick);
    _videoButton->clicked.Connect(*this, &LobbyBoxItem::OnDecreaseChestTimeButtonClick);
}

int LobbyBoxItem::ChestId() const {
    return _chestRecord ? _chestRecord->id : 0;
}

// An inactive slot ignores the call and keeps its old record and state. A running timer is tested
// before readiness, and a chest with neither is Closed.
void LobbyBoxItem::SetChest(int chestId) {
    if (!Self().IsActive()) return;
    _chestRecord = DBManager::chestTable().GetRecordById(chestId);
    if (!_chestRecord) return SetState(BoxItemState::None);

    UserTable& user = UserDBManager::user();
    _caseImage->LoadPicture(Chests::ResourcePath(*_chestRecord));
    if (user.GetChestTimerInSlot(Index) > 0) return SetState(BoxItemState::Opening);
    SetState(user.IsChestReadyInSlot(Index) ? BoxItemState::Open : BoxItemState::Closed);
}

void LobbyBoxItem::SetState(BoxItemState state) {
    using enum BoxItemState;
    // Stored before ShowCaptions, which reads it to choose the bottom text.
    _state = state;
    _caseSlotText->Self().SetActive(state == None);
    _content->SetActive(state != None);
    _upperText->Self().SetActive(state == Closed);
    _bottomText->Self().SetActive(state == Closed || state == Open);
    _timer->SetActive(state == Opening);
    _hoverTimer->SetActive(state == Opening);
    _hoverOpen->SetActive(state == Open);
    // Ad readiness is looked at only when the state is set, so a video that becomes ready later
    // does not show the button until the next SetState.
    _videoButton->Self().SetActive(state == Opening && App::Get<IAdvertisementService>().CaseOpenSpeedUpReady() &&
                                   !App::Get<ITutorialService>().IsTutorialRun);
    if (state != None) ShowCaptions();
    // The old routine is stopped on every change, so a slot that is set to Opening twice still has
    // a single timer.
    _timerRoutine.Stop();
    if (state == Opening) _timerRoutine = Run(RunTimer());
}

// The callbacks hold the chest and its readiness as they are now. A later change of state
// therefore needs a new call, which SetState makes for each state with a chest.
void LobbyBoxItem::ShowCaptions() {
    ILocaleService& locale = App::Get<ILocaleService>();
    locale.AddLoacalizedFieldAction(*_upperText, [chest = _chestRecord] { return Duration(chest->timeToOpen, true); });
    locale.AddLoacalizedFieldAction(*_bottomText, [chest = _chestRecord, ready = _state == BoxItemState::Open] {
        if (ready) return Localized("ids_open") + "!";
        return Format(Localized("ids_rank_u_x"), DBManager::chestPlayerRankTable().GetPlayerRankByChest(chest->id));
    });
}

// Counts by asking the user table every second, so a timer shortened elsewhere shows at the next
// step. At zero SetChest decides the new state.
Routine LobbyBoxItem::RunTimer() {
    while (UserDBManager::user().GetChestTimerInSlot(Index) > 0) {
        UpdateTimer();
        UpdateOpenNowPrice();
        co_await Seconds(1);
    }
    SetChest(UserDBManager::user().GetChestInSlot(Index));
}

void LobbyBoxItem::UpdateTimer() {
    _timeText->Set(Duration(UserDBManager::user().GetChestTimerInSlot(Index), false));
}

// The price is looked up by slot, not by chest, and refreshed with the timer each second.
void LobbyBoxItem::UpdateOpenNowPrice() {
    _priceItem->SetPrice(static_cast<float>(DBManager::chestTable().GetChestCostInSlot(Index).cost));
}

void LobbyBoxItem::OnItemClick() {
    Sounds::Play(Sounds::UITap);
    // The timer looks once a second, and a tap should not find a wait that is already over.
    if (_state == BoxItemState::Opening && UserDBManager::user().IsChestReadyInSlot(Index)) {
        SetChest(UserDBManager::user().GetChestInSlot(Index));
    }
    if (_state == BoxItemState::None) {
        Dialogs::Alert({.Title = Localized("ids_slot_alert_header"),
                        .Body = Localized("ids_slot_alert_text"),
                        .PositiveButtonText = Localized("ids_ok")});
    } else if (_state == BoxItemState::Open) {
        OpenChest();
    } else {
        // Closed and Opening both lead here. The dialog is given the slot's index rather than the
        // chest's id.
        Dialogs::Show(ViewName::CasePreviewScreen, DialogCreationOptions::None, Index);
    }
}

void LobbyBoxItem::OpenChest() {
    UserTable& user = UserDBManager::user();
    const ChestRecord* chest = DBManager::chestTable().GetRecordById(user.GetChestInSlot(Index));
    // The slot is read again at the tap, and a chest that is not ready is neither granted nor
    // opened. The record was fetched before the transaction, so it can still be passed to the
    // container afterwards. SetChest then shows whatever the slot holds now.
    if (chest && user.IsChestReadyInSlot(Index)) {
        AnalyticState::Purchase().BuyItem(chest->idItem, 0, 0, MoneyType::None, 1);
        UserDBManager::Transact([&] {
            App::Get<IPlayerDataService>().GrantChestRewards(user.GetItemsFromChestInSlot(Index),
                                                             IncomeMoneyReasons::LobbyChestOpen,
                                                             IncomeItemReasons::LobbyChestOpen);
        });
        dispatch(NotificationType::OpenContainerFromLobby, chest);
    }
    SetChest(user.GetChestInSlot(Index));
}

void LobbyBoxItem::OnDecreaseChestTimeButtonClick() {
    // Captures the slot number instead of this item, so the callback does not need the item to
    // exist when the video ends. UpdateCaseSlots then makes the battle screen set its boxes again.
    WatchVideo(&IAdvertisementService::ShowCaseOpenSpeedUp, [slot = Index] {
        UserDBManager::user().DecreaseChestTimerInSlot(slot);
        App::Notify(NotificationType::UpdateCaseSlots);
    });
}

}  // namespace Quorval
