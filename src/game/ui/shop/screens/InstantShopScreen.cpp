/*
 * Shows one tab of goods at a time in a single container. The payload picks the tab, the old items
 * are cleared, and the matching adders of `BaseShopScreen` fill the container anew and handle the
 * taps on what they added.
 */
#include "game/ui/shop/screens/InstantShopScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IOffersService.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval {

namespace {

const Registered<InstantShopScreen> registered;

constexpr int ShownCardSlots = 6;

}  // namespace

void InstantShopScreen::Describe(Fields& fields) {
    BaseShopScreen::Describe(fields);
    fields.Required("itemsContainer", _itemsContainer);
    fields.Optional("offerCell", _offerCell);
    fields.Required("headerText", _headerText);
}

void InstantShopScreen::InitWithData(const Payload& data) {
    // A payload without a tab keeps the current one. The tab is settled before the analytics and
    // the switch read it.
    if (data.Is<InstantShopTab>()) _currentTab = data.Get<InstantShopTab>();
    AnalyticState::Window().shopTab = EnumName(_currentTab);

    Object& items = _itemsContainer->Self();
    // The adders only append, so without this the goods shown before would stay.
    items.DestroyChildren();
    // Blank for the tabs that set no heading, which are Tanks, Chests and Offers.
    _headerText->Set({});
    switch (_currentTab) {
        case InstantShopTab::Tanks: AddCardSlots(items, ShownCardSlots); break;
        case InstantShopTab::Chests:
            AddFreeChest(items);
            AddPricedChests(items);
            break;
        case InstantShopTab::Bank:
            _headerText->SetKey("ids_not_enough_gold");
            AddGemBundles(items);
            break;
        case InstantShopTab::Exchange:
            _headerText->SetKey("ids_not_enough_cash");
            AddExchanges(items);
            break;
        case InstantShopTab::Offers:
            // Offers use a cell of their own and two columns, so five of them take three rows.
            _itemsContainer->cell = _offerCell;
            _itemsContainer->columns = 2;
            for (const OfferInfo* offer : _offersService->GetCurrentOffers()) AddOffer(items, *offer);
            break;
        case InstantShopTab::Keys:
            _headerText->SetKey("ids_keys_not_enough");
            AddKeyBundles(items);
            break;
    }
}

}  // namespace Quorval
