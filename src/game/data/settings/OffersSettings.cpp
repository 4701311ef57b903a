/*
 * Names the data keys of single offers and of the set that groups them: three separate starter
 * offers and a list of offers by rank.
 */
#include "game/data/settings/OffersSettings.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Quorval {

// Every key is optional, so an offer needs to name only the values it uses, such as cardId with
// cardCount or just goldCount. Spellings such as buyedCount are the keys themselves and must stay
// in step with the data.
void OfferInfo::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("rank", rank);
    fields.Optional("priority", priority);
    fields.Optional("cardId", cardId);
    fields.Optional("cardCount", cardCount);
    fields.Optional("chestId", chestId);
    fields.Optional("moneyCount", moneyCount);
    fields.Optional("goldCount", goldCount);
    fields.Optional("keyCount", keyCount);
    fields.Optional("timeInHours", timeInHours);
    fields.Optional("multiplier", multiplier);
    fields.Optional("shopItemPrefab", shopItemPrefab);
    fields.Optional("lobbyIconPrefab", lobbyIconPrefab);
    fields.Optional("ScreenPrefab", ScreenPrefab);
    fields.Optional("AlternativeScreenPrefab", AlternativeScreenPrefab);
    fields.Optional("timeFromStart", timeFromStart);
    fields.Optional("buyedCount", buyedCount);
    fields.Optional("isTurnOn", isTurnOn);
    fields.Optional("canBuyOnce", canBuyOnce);
}

// No offer is required here either, so a record may leave out whole packs.
void OffersSettings::Describe(Fields& fields) {
    fields.Optional("StarterPackOfferInfo", StarterPackOfferInfo);
    fields.Optional("BegginerStarterPackOfferInfo", BegginerStarterPackOfferInfo);
    fields.Optional("SuperStarterPackOfferInfo", SuperStarterPackOfferInfo);
    fields.Optional("RankOffersList", RankOffersList);
}

}  // namespace Quorval
