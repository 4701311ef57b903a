/*
 * Draws one slot of the card shop as locked, on offer or bought. InitWithData derives that state
 * from the slot's record and switches the parts to match. A tap on the buy button is handed to the
 * OnBuyItem callback, while the video button is handled here: it draws a new card for the slot and
 * announces the change.
 */
#include "game/ui/shop/cards/TankShopItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/shared/RewardedVideo.h"

namespace Quorval {

namespace {

const Registered<TankShopItem> registered;

constexpr float BoughtAlpha = 0.5f;

}  // namespace

void TankShopItem::Describe(Fields& fields) {
    fields.Required("tankInfoHolder", _tankInfoHolder);
    _face.Describe(fields);
    fields.Required("price", _price);
    fields.Required("buyButton", _buyButton);
    fields.Required("boughtHolder", _boughtHolder);
    fields.Required("videoButton", _videoButton);
    fields.Required("lockHolder", _lockHolder);
    fields.Required("rankUnlockText", _rankUnlockText);
}

void TankShopItem::onAppInitialized() {
    _buyButton->clicked.Connect(*this, [this] {
        // Looked up at the time of the tap, so the callback can be set after the buttons are
        // connected.
        if (OnBuyItem) OnBuyItem(*this);
    });
    _videoButton->clicked.Connect(*this, &TankShopItem::OnVideoButtonClick);
}

void TankShopItem::InitWithData(const UserTankShopSlotRecord* record, int slot) {
    // The services must be in place before the advertisement check and ShowLock use them.
    App::inject(*this);
    _slot = slot;
    // A missing record and an empty one look the same to the player.
    const bool locked = !record || record->idItem <= 0;
    const bool bought = !locked && record->buyed;
    SetShown(_lockHolder, locked);
    SetShown(_tankInfoHolder, !locked);
    SetShown(_buyButton, !locked && !bought);
    SetShown(_boughtHolder, bought);
    // Only a bought slot offers the video, and the service is not asked about the others.
    SetShown(_videoButton, bought && _advertisementService->TankShopGenerateSpeedUpReady());
    if (locked) return ShowLock();

    const TankRecord* tank = TankOfCard(record->idItem);
    if (!tank) return Self().SetActive(false);
    _face.Show(*tank, record->count);
    _price.Show({record->idMoneyType, record->totalPrice});
    _tankInfoHolder->alpha = bought ? BoughtAlpha : 1;
}

void TankShopItem::ShowLock() {
    const int rank = DBManager::playerRankTable().GetRankWhenTankCardSlotOpen(_slot);
    // The rank is copied, but the locale service is held by reference and has to outlive the
    // action.
    _localeService->AddLoacalizedFieldAction(*_rankUnlockText, [&locale = *_localeService, rank] {
        return Format(locale.GetString("ids_unlocks_at_u") + ":\n" + locale.GetString("ids_rank_u_x"), rank);
    });
}

void TankShopItem::OnVideoButtonClick() {
    // The slot number is copied, so the reward goes to the slot that was tapped even if this item
    // has since been given another.
    WatchVideo(&IAdvertisementService::ShowTankShopGenerateSpeedUp, [slot = _slot] {
        // The table counts from 0 here, so slot 3 is passed as 2.
        UserDBManager::userTankShopSlotTable().GenerateTankInSlot(GameSettings::Instance(), slot - 1);
        dispatch(NotificationType::ShopTankListUpdate);
    });
}

}  // namespace Quorval
