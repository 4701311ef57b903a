/*
 * Hands out the goods of an offer, remembers them for the fly animation and counts down an offer's
 * time. Take checks the offer, runs Grant inside one transaction and only then records the coins,
 * gems and cards in IOffersService. FlyTakenGoods reads those amounts and zeroes them as it sends
 * them, so the service is the link between a purchase and its later animation. The starter pack
 * flags live in the service's options, and both the check before a purchase and the marking after
 * it find them through StarterPackFlag.
 */
#include "game/ui/shared/Offers.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/App.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval::Offers {

namespace {

/// Null for an offer that is no starter pack. Offers travel by value, so they are told apart by name.
bool* StarterPackFlag(const OfferInfo& offer) {
    const OffersSettings& settings = App::Get<OffersSettings>();
    OffersOptions& options = App::Get<IOffersService>().OffersOptionsObject();
    if (offer.name == settings.BegginerStarterPackOfferInfo.name) return &options.beginnerStarterPackBuyed;
    if (offer.name == settings.SuperStarterPackOfferInfo.name) return &options.superStarterPackBuyed;
    return nullptr;
}

bool Grant(const OfferInfo& offer, const ChestRecord* chest) {
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    UserTable& user = UserDBManager::user();
    player.AddCoins(offer.moneyCount, IncomeMoneyReasons::IapOffer);
    player.AddGems(offer.goldCount, IncomeMoneyReasons::IapOffer);
    // An offer without cards skips the call and is no failure. A false return here or below makes
    // Take report failure.
    if (HasCards(offer) && !user.AddItemToUser(offer.cardId, offer.cardCount, IncomeItemReasons::IapOffer))
        return false;
    if (chest) {
        // The chest is bought at a price of 0 in no currency; its contents are granted separately
        // on the next step.
        if (!user.BuyItem(chest->idItem, 0, 0, MoneyType::None, 1, OutcomeMoneyReasons::None)) return false;
        player.GrantChestRewards(DBManager::chestTable().GetChestItems(chest->id), IncomeMoneyReasons::IapOffer,
                                 IncomeItemReasons::IapOffer);
    }
    // Marked last, so that neither refusal above leaves the pack flagged as taken.
    if (bool* taken = StarterPackFlag(offer)) {
        *taken = true;
        App::Get<IOffersService>().SaveOptions();
    }
    return true;
}

}  // namespace

bool HasCards(const OfferInfo& offer) {
    return offer.cardId > 0 && offer.cardCount > 0;
}

bool IsTakenStarterPack(const OfferInfo& offer) {
    const bool* taken = StarterPackFlag(offer);
    return taken && *taken;
}

bool Take(OfferInfo& offer, NotificationType openChest) {
    // A chestId of 0 or less means an offer without a chest. A positive one that finds no record
    // refuses the whole offer before anything is granted.
    const ChestRecord* chest = offer.chestId > 0 ? Chests::Find(offer.chestId) : nullptr;
    if ((offer.chestId > 0 && !chest) || IsTakenStarterPack(offer)) return false;
    if (!UserDBManager::Transact([&] { return Grant(offer, chest); })) return false;

    Sounds::Play(Sounds::UIBuy);
    ++offer.buyedCount;
    IOffersService& service = App::Get<IOffersService>();
    // These overwrite whatever an earlier purchase left unflown. Card id and count are zeroed
    // together, so FlyTakenGoods never meets an id without its count.
    service.BuyedCoinsCount = std::max(0, offer.moneyCount);
    service.BuyedGemsCount = std::max(0, offer.goldCount);
    service.BuyedCardId = HasCards(offer) ? offer.cardId : 0;
    service.BuyedCardsCount = HasCards(offer) ? offer.cardCount : 0;
    // After an opening the top bar flies the goods when it comes back.
    chest ? App::Notify(openChest, chest) : FlyTakenGoods();
    App::Notify(NotificationType::SaveOffersOptions);
    return true;
}

void FlyTakenGoods() {
    IOffersService& service = App::Get<IOffersService>();
    const auto fly = [](NotificationType type, int& count, int cardId = 0) {
        // The count is zeroed while the message is being built, before it is sent, so a second
        // call finds 0 and sends nothing.
        if (count > 0) App::Notify(type, FlyResourcesVO{.Count = std::exchange(count, 0), .CardId = cardId});
    };
    fly(NotificationType::StartFlyCoins, service.BuyedCoinsCount);
    fly(NotificationType::StartFlyGems, service.BuyedGemsCount);
    if (service.BuyedCardId > 0) {
        fly(NotificationType::StartFlyCards, service.BuyedCardsCount, std::exchange(service.BuyedCardId, 0));
    }
}

void OnDialogClosed() {
    // Clearing LastOffer as it is read lets one offer trigger the notification once; closing again
    // without a new offer does nothing.
    if (std::exchange(App::Get<IOffersService>().LastOffer, nullptr)) {
        App::Notify(NotificationType::TryShowChestFlyAnimation);
    }
}

// The parameters are taken by value because the routine is suspended between ticks and must own
// what it still needs after the caller has returned.
Routine TimerUpdateCo(Ref<Text> text, OfferInfo offer, std::function<void()> expired) {
    text->Set({});
    // Without a limit the routine ends here, and `expired` is not called.
    if (offer.timeInHours <= 0) co_return;

    // Seconds, multiplied in 64 bits so that a long limit cannot overflow an int. A start of 1000
    // and 2 hours give 8200.
    const std::int64_t end = offer.timeFromStart + std::int64_t{3600} * offer.timeInHours;
    // The time left is taken from the clock on each round rather than counted down, so late ticks
    // do not add up. An offer already past its end calls `expired` without waiting.
    for (std::int64_t left = 0; (left = end - TimeUtils::GetTimestamp()) > 0;) {
        text->Set(App::Get<ILocaleService>().GetString("ids_time_left") + " " +
                  TimeUtils::FormatCountdown(TimeSpan::FromSeconds(static_cast<double>(left))));
        co_await Seconds(1);
    }
    expired();
}

}  // namespace Quorval::Offers
