/*
 * Draws the rewards of an offer: a chest, currencies, a tank card or whole tank, and a multiplier.
 * Show runs the parts in turn and sets the title last, because ShowCards decides _tankRecord and
 * the title depends on it. Reward groups that the offer lacks are hidden. A pile of cards is built
 * over several frames by StackCards, after Show has moved on.
 */
#include "game/ui/shop/offers/OfferFace.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/Offers.h"
#include "game/ui/shared/cards/TankLevel.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

const Registered<OfferFace> registered;

// Caps the pile, not the amount: an offer of 40 cards still passes 40 to the card but gets 9
// copies.
constexpr int MostStackedCards = 9;
constexpr Vec3 StackStep{10, -7, 0};

}  // namespace

void OfferFace::Describe(Fields& fields) {
    fields.Required("titleText", _titleText);
    fields.Required("chestRewardHolder", _chestRewardHolder);
    fields.Required("chestContents", _chestContents);
    fields.Required("resourcesRewardHolder", _resourcesRewardHolder);
    fields.Required("moneyHolder", _moneyHolder);
    fields.Required("moneyAmount", _moneyAmount);
    fields.Required("goldHolder", _goldHolder);
    fields.Required("goldAmount", _goldAmount);
    fields.Required("tankRewardHolder", _tankRewardHolder);
    fields.Required("card", _tankItemPurchasedItem);
    fields.Optional("multiplierHolder", _multiplierHolder);
    fields.Optional("multiplierText", _multiplierText);
    fields.Optional("multiplierSize", _multiplierSize);
    fields.Optional("multiplierWordsSize", _multiplierWordsSize);
    fields.Optional("upperCardTitle", _upperCardTitle);
}

void OfferFace::Show(const OfferInfo& offer) {
    // An id of 0 or less means no chest, and an id that finds no record is treated the same way.
    const ChestRecord* chest = offer.chestId > 0 ? Chests::Find(offer.chestId) : nullptr;
    SetShown(_chestRewardHolder, chest != nullptr);
    if (chest) _chestContents.Show(*chest, ChestContents::Detail::Guaranteed);
    ShowCurrencies(offer);
    ShowCards(offer);
    ShowMultiplier(offer.multiplier);

    if (_upperCardTitle) _titleText->look.upper = _tankRecord != nullptr;
    ILocaleService& locale = App::Get<ILocaleService>();
    // Key and tank are copied into the action, so it does not lean on the caller's offer after
    // Show returns. With a tank the localised string is a pattern that takes the tank's name;
    // otherwise it is the title itself.
    locale.AddLoacalizedFieldAction(*_titleText, [&locale, key = offer.name, tank = _tankRecord] {
        return tank ? Format(locale.GetString(key), tank->tankName) : locale.GetString(key);
    });
}

void OfferFace::ShowCurrencies(const OfferInfo& offer) {
    // The outer holder is needed as soon as either currency is there; each inner one follows its
    // own count.
    SetShown(_resourcesRewardHolder, offer.moneyCount > 0 || offer.goldCount > 0);
    SetShown(_moneyHolder, offer.moneyCount > 0);
    SetShown(_goldHolder, offer.goldCount > 0);
    _moneyAmount->Set(Format("+{0}", offer.moneyCount));
    _goldAmount->Set(Format("+{0}", offer.goldCount));
}

void OfferFace::ShowCards(const OfferInfo& offer) {
    // The item is either a tank's card or one of its levels, which stands for the whole tank.
    const auto wholeTank = TankLevel::Of(DBManager::tankUpgradeTable().GetRecordByItemId(offer.cardId));
    // Cleared first, so that an offer without cards does not keep the tank of an earlier one in
    // the title.
    _tankRecord = nullptr;
    if (Offers::HasCards(offer)) _tankRecord = wholeTank ? wholeTank->tank : TankOfCard(offer.cardId);
    SetShown(_tankRewardHolder, _tankRecord != nullptr);
    if (!_tankRecord) return;

    TankItemPurchaseItem& card = *_tankItemPurchasedItem;
    ShowRarityName(*card.RankLabel, RarityOf(*_tankRecord).value_or(ItemRarity::Common));
    // A tank without a current level leaves the power label untouched.
    if (const auto level = TankLevel::Current(*_tankRecord)) card.TankPower->Set(std::to_string(level->Power()));
    // A whole tank is shown by its upgrade and returns here, so it has neither a card count nor a
    // pile.
    if (wholeTank) return card.InitFromUpgradeId(wholeTank->upgrade->id);

    card.InitFromCardId(offer.cardId, offer.cardCount);
    Run(StackCards(std::min(offer.cardCount, MostStackedCards)));
}

// Adds one copy per frame, starting with the next. A count of 3 puts copies at offsets (0, 0),
// (10, -7) and (20, -14) from the card, so the first lies right on top of it.
Routine OfferFace::StackCards(int count) {
    const Object& card = _tankItemPurchasedItem->Self();
    for (int index = 0; index < count; ++index) {
        co_await NextFrame();
        Clone(card, card.Parent()).SetLocalPosition(card.LocalPosition() + StackStep * static_cast<float>(index));
    }
}

void OfferFace::ShowMultiplier(int multiplier) {
    SetShown(_multiplierHolder, multiplier > 0);
    if (!_multiplierText) return;
    ILocaleService& locale = App::Get<ILocaleService>();
    // The figure does not depend on the language, so it is built once, and the action only wraps
    // the localised words around it. Its own size and white colour are nested inside those of the
    // words and win there, and the line break sets it apart from what follows. A multiplier of 3
    // gives "x3".
    const std::string figure = Format("<size={0}><color=#FFFFFF>x{1}</color></size>\n", _multiplierSize, multiplier);
    locale.AddLoacalizedFieldAction(*_multiplierText, [&locale, figure, size = _multiplierWordsSize] {
        return Format("<size={0}><color=#F5B85E>{1}</color></size>", size,
                      Format(locale.GetString("ids_x_value"), figure));
    });
}

}  // namespace Quorval
