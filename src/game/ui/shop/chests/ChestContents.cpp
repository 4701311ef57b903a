/*
 * Fills the widgets that describe a chest from the ranges in the chest table. Show is the entry
 * point: it sets picture, header and light, then the two currencies, then hands the cards and the
 * new-tank chance to their own methods. Each figure passes through RangeOf and Amount, and the
 * Detail given by the caller decides whether it reads as one number or as a range. Nothing is kept
 * between calls, so another chest can be shown by calling Show again.
 */
#include "game/ui/shop/chests/ChestContents.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/cards/TankMarks.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

// The currency matters for money packs; card packs leave it at None.
MinMaxData RangeOf(const ChestRecord& chest, ChestPackTypes pack, MoneyType money = MoneyType::None) {
    return DBManager::chestTable().GetMinMaxDataFromChest(chest.id, pack, money);
}

// A range of 3 to 5 reads "3" for Guaranteed and "3-5" for Ranges, and 4 to 4 reads "4" for both.
// The one-number pattern simply ignores the second argument.
std::string Amount(MinMaxData range, ChestContents::Detail detail) {
    const bool exact = detail == ChestContents::Detail::Guaranteed || range.minCount == range.maxCount;
    return Format(exact ? "{0}" : "{0}-{1}", range.minCount, range.maxCount);
}

}  // namespace

void ChestContents::Row::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("amount", amount);
}

void ChestContents::Row::Show(MinMaxData range, Detail detail) const {
    SetShown(holder, !range.IsZero());
    if (amount) amount->Set(Amount(range, detail));
}

void ChestContents::Describe(Fields& fields) {
    fields.Required("caseImage", _caseImage);
    fields.Optional("headerText", _headerText);
    fields.Optional("money", _money);
    fields.Optional("gold", _gold);
    fields.Optional("cardsAmount", _cardsAmount);
    fields.Required("commonCards", _commonCards);
    fields.Required("rareCards", _rareCards);
    fields.Required("epicCards", _epicCards);
    fields.Optional("guaranteedTitle", _guaranteedTitle);
    fields.Optional("guaranteedNewCard", _guaranteedNewCard);
    fields.Optional("light", _light);
}

void ChestContents::Show(const ChestRecord& chest, Detail detail) const {
    const ILocaleService& locale = App::Get<ILocaleService>();
    _caseImage->LoadPicture(Chests::ResourcePath(chest));
    if (_headerText) {
        // Only the chest's name is put in capitals, before it goes into the localised phrase,
        // which keeps its own case.
        _headerText->Set(Format(locale.GetString("ids_open_x"), Utf8::ToUpper(locale.GetString(chest.name))));
    }
    // A chest without a rarity leaves the light's colour as it is.
    if (_light) _light->color = RarityColor(Chests::RarityOf(chest)).value_or(_light->color);
    _money.Show(RangeOf(chest, ChestPackTypes::Money, MoneyType::Coins), detail);
    _gold.Show(RangeOf(chest, ChestPackTypes::Money, MoneyType::Gems), detail);
    ShowCards(chest, detail);
    ShowNewTankChance(chest);
}

void ChestContents::ShowCards(const ChestRecord& chest, Detail detail) const {
    const std::pair<const Row&, ChestPackTypes> rarities[] = {{_commonCards, ChestPackTypes::CommonTank},
                                                              {_rareCards, ChestPackTypes::RareTank},
                                                              {_epicCards, ChestPackTypes::EpicTank}};
    // The total starts with the cards of unknown rarity, which have no row of their own. With 2-2
    // of those, 10-20 common, 1-3 rare and no epic, it ends as 13-25.
    MinMaxData total = RangeOf(chest, ChestPackTypes::Unknown);
    bool guaranteesAny = false;
    for (const auto& [row, pack] : rarities) {
        const MinMaxData range = RangeOf(chest, pack);
        total.minCount += range.minCount;
        total.maxCount += range.maxCount;
        guaranteesAny |= !range.IsZero();
        row.Show(range, detail);
        // The figure per rarity is for Guaranteed; Ranges leaves the amounts to the total.
        SetShown(row.amount, detail == Detail::Guaranteed);
        if (detail == Detail::Ranges) SetShown(row.holder, true);
    }
    SetShown(_guaranteedTitle, guaranteesAny && detail == Detail::Guaranteed);
    if (_cardsAmount) _cardsAmount->Set(Amount(total, detail));
}

void ChestContents::ShowNewTankChance(const ChestRecord& chest) const {
    if (!_guaranteedNewCard) return;
    SetShown(_guaranteedNewCard, chest.newCardPercent > 0);
    // The chance is a fraction, so 0.25 reads "25%". Rounding, unlike a cast, keeps a product that
    // falls just under 29 from reading 28.
    const std::string percent = Format("{0}%", std::lrint(chest.newCardPercent * 100));
    _guaranteedNewCard->Set(Format(App::Get<ILocaleService>().GetString("ids_chest_newtank"), percent));
}

}  // namespace Quorval
