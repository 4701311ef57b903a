/*
 * Shows one chest of the shop, either with a price or as the free chest with its countdown.
 * InitWithData finds the chest, hides the parts that depend on its kind and lets ShowPrice or
 * ShowFreeState reveal the ones that apply. A free item is refreshed on each update, while a
 * priced one keeps what it was filled with. Taps on the buy and free buttons are passed to
 * `OnBuyItem`, and a watched video makes the free chest due.
 */
#include "game/ui/shared/chests/CaseShopItemNew.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/ui/shared/RewardedVideo.h"
#include "game/ui/shared/cards/TankMarks.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

const Registered<CaseShopItemNew> registered;

/// Dates the last free chest back by more than any wait.
void MakeFreeChestDue() {
    UserRecord& profile = UserDBManager::user().Current();
    // With a wait of one day, a date 30 days back leaves a remaining wait of -29 days, which
    // counts as due.
    profile.Change([&] { profile.shopFreeChestOpenDate = Clock::UtcNow() - TimeSpan::FromDays(30); });
}

}  // namespace

void CaseShopItemNew::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("nameText", _nameText);
    fields.Required("countText", _countText);
    fields.Required("countHolder", _countHolder);
    fields.Required("greenEffect", _greenEffect);
    fields.Required("buyButton", _buyButton);
    fields.Required("freeButton", _freeButton);
    fields.Required("fadedFreeButton", _fadedFreeButton);
    fields.Required("timerText", _timerText);
    fields.Required("videoButton", _videoButton);
    fields.Required("progressBar", _progressBar);
    fields.Required("priceBar", _priceBar);
    fields.Required("price", _price);
}

void CaseShopItemNew::onAppInitialized() {
    _buyButton->clicked.Connect(*this, &CaseShopItemNew::OnBuyButtonClick);
    // Both buttons share a handler; the receiver of `OnBuyItem` can tell the cases apart with
    // IsFree.
    _freeButton->clicked.Connect(*this, &CaseShopItemNew::OnBuyButtonClick);
    _videoButton->clicked.Connect(*this, &CaseShopItemNew::OnVideoButtonClick);
}

void CaseShopItemNew::InitWithData(int chestId, bool isFree) {
    App::inject(*this);
    _chestId = chestId;
    _isFree = isFree;
    _chestRecord = Chests::Find(chestId);
    if (!_chestRecord) return Self().SetActive(false);

    _icon->LoadPicture(Chests::ResourcePath(*_chestRecord));
    _nameText->SetKey(_chestRecord->name);
    _buyButton->SetEnabled(!isFree);
    _timerText->Set({});
    SetShown(_fadedFreeButton, isFree);
    SetShown(_freeButton, false);
    SetShown(_videoButton, false);
    SetShown(_progressBar, false);
    SetShown(_priceBar, false);
    SetShown(_countHolder, false);
    // Runs after the parts are hidden, so nothing stays from an earlier filling. The green effect
    // is not reset above because both branches set it.
    isFree ? ShowFreeState() : ShowPrice();
}

void CaseShopItemNew::OnUpdate() {
    // Moves the countdown on and swaps it for the free button when the wait runs out.
    if (_isFree) ShowFreeState();
}

void CaseShopItemNew::ShowPrice() {
    const Price price = DBManager::chestTable().GetChestCost(_chestId);
    const int keys = _playerDataService->Keys();
    SetShown(_priceBar, price.moneyType == MoneyType::Gems);
    SetShown(_progressBar, price.moneyType != MoneyType::Gems);
    _price.Show(price);
    _progressBar->Set(keys, price.cost);

    // Whole chests only: 25 keys at a cost of 10 give 2. The check of the cost prevents a division
    // by zero, and a price in other money gives 0, which hides the counter.
    const int affordable = price.moneyType == MoneyType::Keys && price.cost > 0 ? keys / price.cost : 0;
    SetShown(_countHolder, affordable > 0);
    SetShown(_greenEffect, affordable > 0);
    _countText->Set(std::to_string(affordable));
}

void CaseShopItemNew::ShowFreeState() {
    const bool due = Chests::IsFreeChestDue();
    SetShown(_freeButton, due);
    SetShown(_greenEffect, due);
    // The video is a way to shorten the wait, so it is offered just while there is one and an
    // advertisement is ready.
    SetShown(_videoButton, !due && _advertisementService->AdditionalFreeCaseReady());
    _timerText->Set(due ? ""
                        : _localeService->GetString("ids_next_available_in") + "\n" +
                              TimeUtils::FormatCountdown(Chests::FreeChestWait()));
}

void CaseShopItemNew::OnBuyButtonClick() {
    if (OnBuyItem) OnBuyItem(*this);
}

void CaseShopItemNew::OnVideoButtonClick() {
    // The item may be gone when the video ends. The profile is changed regardless, and first, so
    // that ShowFreeState already finds the chest due.
    WatchVideo(&IAdvertisementService::ShowAdditionalFreeCase, [item = Ref(this)] {
        MakeFreeChestDue();
        if (item) item->ShowFreeState();
    });
}

}  // namespace Quorval
