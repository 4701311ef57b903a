/*
 * Shows a chest on sale and sells it for gems or keys. InitWithData checks the payload, finds the
 * chest and settles the price, whose currency then decides which buttons, price tag and bar are
 * seen. Draw rebuilds the whole view and runs again on every UpdateCaseSlots, while a change in
 * the player's data only refreshes the price through ShowPrice. Both purchase buttons lead to
 * BuyChest, and the button for more keys leads to the bank shop.
 */
#include "game/ui/shop/chests/ShopCasePreviewScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/ui/shared/cards/TankMarks.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {
const Registered<ShopCasePreviewScreen> registered;
}

void ShopCasePreviewScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("contents", _contents);
    fields.Required("unlockNowButton", _unlockNowButton);
    fields.Required("buyNowButton", _buyNowButton);
    fields.Required("addKeysButton", _addKeysButton);
    fields.Required("keysPrice", _keysPrice);
    fields.Required("gemsPrice", _gemsPrice);
    fields.Required("progressBar", _progressBar);
    fields.Required("epicBackground", _epicBackground);
}

void ShopCasePreviewScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    // The notification may come before there is a chest or while the dialog is closing, and Draw
    // returns early in both cases.
    subscribe(NotificationType::UpdateCaseSlots, &ShopCasePreviewScreen::Draw);
}

void ShopCasePreviewScreen::SetButtonListeners() {
    OnTap(_unlockNowButton, &ShopCasePreviewScreen::BuyChest);
    OnTap(_buyNowButton, &ShopCasePreviewScreen::BuyChest);
    OnTap(_addKeysButton, &ShopCasePreviewScreen::GoToShop);
}

void ShopCasePreviewScreen::InitWithData(const Payload& data) {
    // Both types are checked before either value is read: the chest's id comes first, the tab
    // second.
    if (!data.Is<int>(0) || !data.Is<MainMenuTab>(1)) {
        Log::Warning("The chest preview needs a chest's id and a tab");
        return close(true);
    }
    _chestRecord = Chests::Find(data.Get<int>(0));
    if (!_chestRecord) return close(true);

    _mainMenuTab = data.Get<MainMenuTab>(1);
    _unlockNowPrice = DBManager::chestTable().GetChestCost(_chestRecord->id);
    // Any currency but gems becomes keys with the cost unchanged, so the rest of the class has
    // just two cases to tell apart.
    if (_unlockNowPrice.moneyType != MoneyType::Gems) _unlockNowPrice.moneyType = MoneyType::Keys;
    _playerDataService->AddPlayerDataBinding(*this, [this](bool) { ShowPrice(); });
    Draw();
}

void ShopCasePreviewScreen::Draw() {
    if (!_chestRecord || IsClosing()) return;
    const bool forKeys = _unlockNowPrice.moneyType == MoneyType::Keys;
    _contents.Show(*_chestRecord, ChestContents::Detail::Ranges);
    SetShown(_epicBackground, Chests::RarityOf(*_chestRecord) == ItemRarity::Epic);
    SetShown(_buyNowButton, !forKeys);
    SetShown(_unlockNowButton, forKeys);
    SetShown(_progressBar, forKeys);
    SetShown(_addKeysButton, forKeys);
    ShowPrice();
    if (forKeys) dispatch(NotificationType::ShowNextStepMainMenuTutorial);
}

// Just the tag of the price's own currency is filled. The bar is set in both cases, though Draw
// hides it for gems; with 30 keys and a cost of 50 it is given 30 and 50.
void ShopCasePreviewScreen::ShowPrice() {
    (_unlockNowPrice.moneyType == MoneyType::Keys ? _keysPrice : _gemsPrice).Show(_unlockNowPrice);
    _progressBar->Set(_playerDataService->Keys(), _unlockNowPrice.cost);
}

void ShopCasePreviewScreen::BuyChest() {
    if (!_chestRecord || IsClosing()) return;
    // The price carries its currency, so one method serves both buttons. The rewards are granted
    // from the callback handed to Chests::Buy, and a purchase that fails leaves the dialog open.
    const bool bought = Chests::Buy(*_chestRecord, _unlockNowPrice, OutcomeMoneyReasons::ShopChestUnlockNow, [&] {
        _playerDataService->GrantChestRewards(DBManager::chestTable().GetChestItems(_chestRecord->id),
                                              IncomeMoneyReasons::ShopChest, IncomeItemReasons::ShopChest);
    });
    if (!bought) return;
    // The tab that came with the data picks the notification: Shop has its own, and every other
    // tab counts as the lobby.
    dispatch(_mainMenuTab == MainMenuTab::Shop ? NotificationType::OpenContainerFromShop
                                               : NotificationType::OpenContainerFromLobby,
             _chestRecord);
    _analyticsService->BuyChestInShop(_localeService->GetString(_chestRecord->name));
    close(true);
}

void ShopCasePreviewScreen::GoToShop() {
    dispatch(NotificationType::CloseAllDialogsInMainMenu);
    dispatch(NotificationType::OpenBankShopMenu);
    close(true);
}

}  // namespace Quorval
