/*
 * Fills two pack items from the settings, while the offer passed to the dialog serves the base
 * class's timer.
 */
#include "game/ui/shop/offers/DoubleOfferScreen.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<DoubleOfferScreen> registered;
}

void DoubleOfferScreen::Describe(Fields& fields) {
    BaseOfferScreen::Describe(fields);
    fields.Required("beginnerItem", _beginnerItem);
    fields.Required("superItem", _superItem);
}

void DoubleOfferScreen::ShowOffer() {
    ShowPack(*_beginnerItem, _offersSettings->BegginerStarterPackOfferInfo);
    ShowPack(*_superItem, _offersSettings->SuperStarterPackOfferInfo);
}

void DoubleOfferScreen::ShowPack(OfferShopItem& item, const OfferInfo& pack) {
    // Buying either pack closes the whole screen. The handler is in place before the item is given
    // its pack.
    item.OnPurchasingComplete = [this] { close(true); };
    item.InitWithData(pack, true);
}

}  // namespace Quorval
