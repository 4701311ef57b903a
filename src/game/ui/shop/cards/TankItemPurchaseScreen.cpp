/*
 * Sells one pack from the card shop. InitWithData copies the slot's contents into a pack and draws
 * the screen from that copy. On a tap the slot is read again and compared with the copy, so a slot
 * that was renewed or sold in the meantime closes the screen rather than selling something else. A
 * completed purchase empties the copy and starts the flight of the cards.
 */
#include "game/ui/shop/cards/TankItemPurchaseScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/cards/TankLevel.h"

namespace Quorval {

namespace {
const Registered<TankItemPurchaseScreen> registered;
}

void TankItemPurchaseScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("buyButton", _buyButton);
    fields.Required("purchasedText", _purchasedText);
    fields.Required("price", _price);
    fields.Required("headerText", _headerText);
    fields.Required("progressBar", _progressBar);
    fields.Required("largeCard", _largeCard);
    fields.Optional("flyAnimationDuration", _flyAnimationDuration);
    fields.Required("cardsContainer", _cardsContainer);
    fields.Optional("cardsTable", _cardsTable);
    fields.Required("cardTemplate", _cardTemplate);
    fields.Optional("cardsDistance", _cardsDistance);
    fields.Optional("maxCardsCount", _maxCardsCount);
}

void TankItemPurchaseScreen::SetButtonListeners() {
    _buyButton->clicked.Connect(*this, &TankItemPurchaseScreen::OnBuyButtonClick);
}

void TankItemPurchaseScreen::InitWithData(const Payload& data) {
    // Slots count from 1, so 0 stands for no slot when the data is not a number.
    _slot = data.Is<int>() ? data.Get<int>() : 0;
    _pack = PackInSlot();
    const TankRecord* tank = _pack ? TankOfCard(_pack->idItem) : nullptr;
    if (!tank) {
        Log::Warning("Slot {} of the card shop has nothing to sell", _slot);
        return close(true);
    }
    _headerText->Set(tank->tankName);
    // The player may fetch the missing money from the pop-up shop and come back.
    _playerDataService->AddPlayerDataBinding(*this, [this, price = _pack->price](bool) { _price.Show(price); });
    SetShown(_buyButton, true);
    SetShown(_purchasedText, false);
    ShowCardsBar(*tank);
    DealCards(*_pack);
    _largeCard->InitFromCardId(_pack->idItem, _pack->count);
}

std::optional<TankItemPurchaseScreen::Pack> TankItemPurchaseScreen::PackInSlot() const {
    const UserTankShopSlotRecord* record = UserDBManager::userTankShopSlotTable().GetObjectById(_slot);
    if (!record || record->idItem <= 0 || record->buyed) return std::nullopt;
    return Pack{record->idItem, record->count, {record->idMoneyType, record->totalPrice}};
}

void TankItemPurchaseScreen::ShowCardsBar(const TankRecord& tank) {
    const auto goal = TankLevel::ToCollectFor(tank);
    // Without a goal to collect for, the bar is hidden and its values are left alone.
    SetShown(_progressBar, goal.has_value());
    if (goal) _progressBar->Set(goal->CardsHeld(), goal->item->cardCost);
}

void TankItemPurchaseScreen::DealCards(const Pack& pack) {
    const int count = std::min(_maxCardsCount, pack.count);
    // Halved as a whole number, so an even row leans one place to the left.
    const int first = -(count / 2);
    for (int index = 0; index < count; ++index) {
        Object& object = Instantiate(_cardTemplate, _cardsContainer.Get());
        // At a distance of 30, five cards stand from -60 to 60, and four from -60 to 30.
        object.SetLocalPosition({_cardsDistance * static_cast<float>(first + index), object.LocalPosition().y, 0});
        auto& card = object.Require<TankItemPurchaseItem>();
        card.InitFromCardId(pack.idItem, pack.count);
        // Put in at the front, so the card dealt last, on the right, flies first.
        _cards.emplace(_cards.begin(), card);
    }
}

void TankItemPurchaseScreen::OnBuyButtonClick() {
    if (!_pack) return;
    Sounds::Play(Sounds::UIBuy);
    // Compares card, count and price together, and an empty slot differs from any pack.
    if (PackInSlot() != _pack) return close();
    // Returning here keeps the pack, so the player can get the money and tap again.
    if (!_playerDataService->IsEnough(_pack->price, true)) return;
    if (!UserDBManager::userTankShopSlotTable().BuySlot(_slot)) return;

    // The pack is taken out before the animation starts, so another tap ends at the first check of
    // this method. The count comes from the value taken out.
    Run(FlyCards(std::exchange(_pack, std::nullopt)->count));
    dispatch(NotificationType::ShopTankListUpdate);
}

// With the default 0.4 seconds a card leaves every 0.1 seconds. The counter takes 1.2 seconds
// however many cards there are, and it starts from the number held before the purchase.
Routine TankItemPurchaseScreen::FlyCards(int count) {
    for (const auto& card : _cards) card->HideCountText();
    SetShown(_buyButton, false);
    SetShown(_purchasedText, true);

    const int held = _progressBar->Count();
    Tweens::Count(*this, held, held + count, 3 * _flyAnimationDuration,
                  [this](int value) { _progressBar->SetCount(value); });
    for (const auto& card : _cards) {
        card->StartFly(_progressBar->Self().LocalPosition(), _flyAnimationDuration, false);
        co_await Seconds(_flyAnimationDuration * 0.25f);
    }
    // Together with the last quarter waited in the loop, this makes one full flight, so the last
    // card has had its time before the well fades.
    co_await Seconds(_flyAnimationDuration * 0.75f);
    if (_cardsTable) _cardsTable->FadeTo(0, 0.25f);
}

}  // namespace Quorval
