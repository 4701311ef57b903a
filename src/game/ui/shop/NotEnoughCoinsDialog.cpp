/*
 * Prices the missing coins in gems and, on a positive answer, buys them and sends them flying.
 * InitWithData works out the amounts that both the button and BuyCoins use, so the player is
 * charged the price shown.
 */
#include "game/ui/shop/NotEnoughCoinsDialog.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/ShopSettings.h"
#include "game/framework/notifications/FlyResourcesVO.h"

namespace QuorvalDI {

using namespace Quorval;

namespace {
const Registered<NotEnoughCoinsDialog> registered;
}

AlertDialog& NotEnoughCoinsDialog::SetType(AlertDialogType type) {
    // The base goes first, so that whatever it does to the buttons is overruled below.
    AlertDialog::SetType(type);
    _singleOkButton->Self().SetActive(true);
    _negativeButton->Self().SetActive(true);
    return *this;
}

void NotEnoughCoinsDialog::InitWithData(const Payload&) {
    _needCoins = _payload.Get<int>();
    _itemRecord = DBManager::itemTable().GetRecordById(ShopSettings::Instance().exchangeProducts.at(0).ItemSetting);
    if (!_itemRecord) throw ContentError("The first exchange product names no item");
    const float gemsPerCoin = static_cast<float>(_itemRecord->cost) / static_cast<float>(_itemRecord->cardCost);
    // Rounded up, so a fraction of a gem costs a whole one. An item that gives 100 coins for 10
    // gems makes 25 missing coins cost 3 gems, not 2.5.
    _needGold = CeilToInt(gemsPerCoin * static_cast<float>(_needCoins));
    _singleOkButtonText->Set(Format("{0}", _needGold));
}

void NotEnoughCoinsDialog::OnAnswered(AlertCloseResult result) {
    AlertDialog::OnAnswered(result);
    if (result == AlertCloseResult::Positive && BuyCoins()) {
        dispatch(NotificationType::StartFlyCoins,
                 FlyResourcesVO{.StartPosition = _singleOkButton->Self(), .Count = _needCoins});
    }
}

bool NotEnoughCoinsDialog::BuyCoins() {
    // The checks run from left to right, so BuyItem is not reached without an item and enough
    // gems.
    return _itemRecord && _playerDataService->IsEnoughGems(_needGold, true) &&
           UserDBManager::user().BuyItem(_itemRecord->id, _needGold, _needCoins, MoneyType::Gems, 1,
                                         OutcomeMoneyReasons::FastConvertHardToSoft);
}

}  // namespace QuorvalDI
