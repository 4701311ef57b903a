/*
 * Fills containers with shop goods and handles the taps on them. An adder creates an item from its
 * template and hands it its data, and for goods sold here also a callback. The callbacks lead back
 * here to credit a bundle, trade gems, claim the free chest, or open a dialog for a priced chest
 * or a card slot. Notifications that play an effect go out after the grant they belong to. Offers
 * get no callback, as their items do the taking themselves.
 */
#include "game/ui/shop/screens/BaseShopScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/ui/shared/NoticeMarks.h"
#include "game/ui/shared/chests/CaseShopItemNew.h"
#include "game/ui/shared/chests/Chests.h"
#include "game/ui/shared/ranks/TrophyClaim.h"
#include "game/ui/shop/cards/CardShop.h"
#include "game/ui/shop/cards/TankShopItem.h"
#include "game/ui/shop/items/BankShopItem.h"
#include "game/ui/shop/items/IAPShopItem.h"
#include "game/ui/shop/offers/OfferShopItem.h"

namespace Quorval {

namespace {

// The template has to carry an `Item`, which is returned for the caller to fill. The new object
// goes under `container`.
template <class Item>
Item& AddItem(Object& container, const Asset<Template>& source, std::string name) {
    Object& object = Instantiate(source, &container);
    object.SetName(std::move(name));
    return object.Require<Item>();
}

}  // namespace

void BaseShopScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("bundleItem", _bundleItem);
    fields.Optional("keyBundleItem", _keyBundleItem);
    fields.Required("exchangeItem", _exchangeItem);
    fields.Required("slotItem", _slotItem);
    fields.Required("chestItem", _chestItem);
}

void BaseShopScreen::AddKeyBundles(Object& container) {
    AddBundles(container, ShopSettings::Instance().keyBundles, _keyBundleItem ? _keyBundleItem : _bundleItem);
}

void BaseShopScreen::AddGemBundles(Object& container) {
    AddBundles(container, ShopSettings::Instance().gemBundles, _bundleItem);
}

void BaseShopScreen::AddBundles(Object& container, const std::vector<ShopBundle>& bundles,
                                const Asset<Template>& source) {
    for (const ShopBundle& bundle : bundles) {
        auto& item =
            AddItem<IAPShopItem>(container, source, Format("{0}{1}", EnumName(bundle.moneyType), bundle.count));
        // The callback holds a bare pointer to this screen, so it must not be called once the
        // screen is gone.
        item.OnBuyItem = std::bind_front(&BaseShopScreen::TakeBundle, this);
        item.InitWithData(bundle);
    }
}

void BaseShopScreen::AddExchanges(Object& container) {
    for (const ExchangeProduct& product : ShopSettings::Instance().exchangeProducts) {
        auto& item = AddItem<BankShopItem>(container, _exchangeItem, Format("Exchange{0}", product.ItemSetting));
        item.OnBuyItem = std::bind_front(&BaseShopScreen::Exchange, this);
        item.InitWithData(product);
    }
}

// Of a rank's four shop chests the first is the free one and the other three are priced. For an
// unknown rank `Rank` logs a warning and no chest is added.
void BaseShopScreen::AddFreeChest(Object& container) {
    if (const PlayerRankRecord* rank = Rank()) AddChest(container, rank->idChestShop1, true);
}

void BaseShopScreen::AddPricedChests(Object& container) {
    const PlayerRankRecord* rank = Rank();
    if (!rank) return;
    for (const int id : {rank->idChestShop2, rank->idChestShop3, rank->idChestShop4}) AddChest(container, id, false);
}

void BaseShopScreen::AddChest(Object& container, int chestId, bool isFree) {
    auto& item = AddItem<CaseShopItemNew>(container, _chestItem, isFree ? "FreeChest" : Format("Chest{0}", chestId));
    item.OnBuyItem = std::bind_front(&BaseShopScreen::OnChestBuyItem, this);
    item.InitWithData(chestId, isFree);
}

// Showing the slots resets the notice for new tanks. Each slot that `Restock` returns gets an
// item, even one whose `idItem` is 0. The result tells whether at least one is filled: slots with
// the items 0 and 7 give true, and no slots at all give false.
bool BaseShopScreen::AddCardSlots(Object& container, int slotCount) {
    Runtime::Prefs().SetInt(NewShopTankNotifyIcon, 0);
    const auto slots = CardShop::Restock(slotCount);
    for (const UserTankShopSlotRecord* record : slots) {
        auto& item = AddItem<TankShopItem>(container, _slotItem, Format("CardSlot{0}", record->id));
        item.OnBuyItem = [](TankShopItem& tapped) {
            Sounds::Play(Sounds::UITap);
            Dialogs::Show(ViewName::TankItemPurchaseScreen, DialogCreationOptions::None, tapped.Slot());
        };
        item.InitWithData(record, record->id);
    }
    return std::ranges::any_of(slots, [](const auto* record) { return record->idItem > 0; });
}

void BaseShopScreen::AddOffer(Object& container, const OfferInfo& offer) {
    if (!offer.shopItemPrefab) return Log::Warning("The offer {} has no shop item", offer.name);
    Instantiate(offer.shopItemPrefab, &container).Require<OfferShopItem>().InitWithData(offer, false);
}

const PlayerRankRecord* BaseShopScreen::Rank() const {
    const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordById(_playerDataService->Rank());
    if (!rank) Log::Warning("There is no rank {}", _playerDataService->Rank());
    return rank;
}

// The bundle is credited before the effect starts from the tapped button. A currency other than
// keys flies as gems. Keys also have the case slots updated, which has to follow the change in the
// balance.
void BaseShopScreen::TakeBundle(const ShopBundle& bundle, Object& button) {
    Sounds::Play(Sounds::UIBuy);
    _playerDataService->AddResource(bundle.moneyType, bundle.count, IncomeMoneyReasons::IapShop);
    const bool keys = bundle.moneyType == MoneyType::Keys;
    dispatch(keys ? NotificationType::StartFlyKeys : NotificationType::StartFlyGems,
             FlyResourcesVO{.StartPosition = button, .Count = bundle.count});
    if (keys) dispatch(NotificationType::UpdateCaseSlots);
}

// `cost` is the price in gems and `cardCost` the count of coins sent flying: with 50 and 1000, the
// player must have 50 gems, and the effect is given 1000 coins. Nothing flies if the gems are
// short or `BuyItem` fails.
void BaseShopScreen::Exchange(BankShopItem& item) {
    const ItemRecord& exchange = item.ItemRecord();
    if (!_playerDataService->IsEnoughGems(exchange.cost, true)) return;
    Sounds::Play(Sounds::UIBuy);
    if (!UserDBManager::user().BuyItem(exchange.id, OutcomeMoneyReasons::ConvertHardToSoft)) return;
    dispatch(NotificationType::StartFlyCoins,
             FlyResourcesVO{.StartPosition = item.BuyButton(), .Count = exchange.cardCost});
}

void BaseShopScreen::OnChestBuyItem(CaseShopItemNew& item) {
    Sounds::Play(Sounds::UITap);
    if (item.IsFree()) return TakeFreeChest(item);
    Dialogs::Show(ViewName::ShopCasePreviewScreen, DialogCreationOptions::None, {item.ChestId(), MainMenuTab::Shop});
}

// Whether the chest is due is asked at the tap, since the item may have been on screen for a
// while. The grant runs as one transaction, and the opening is announced only if that succeeded,
// so none is played for a chest that was not granted.
void BaseShopScreen::TakeFreeChest(const CaseShopItemNew& item) {
    if (!Chests::IsFreeChestDue()) return;
    const ChestRecord* chest = item.ChestRecord();
    const bool granted = UserDBManager::Transact(
        [&] { GrantFreeChest(*chest, IncomeMoneyReasons::ShopFreeChest, IncomeItemReasons::ShopFreeChest); });
    if (granted) dispatch(NotificationType::OpenContainerFromShop, chest);
}

}  // namespace Quorval
