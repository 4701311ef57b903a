/*
 * Draws the goods, the card slots and the offers of a shop screen in the lobby. At start it
 * subscribes to two notifications, one that redraws the tanks and one that redraws the offers, and
 * then announces itself. InitWithData fills the containers that the layout names, while OnUpdate
 * fits the row heights, renews the card shop when due and sets the countdown. The draw methods
 * clear what they drew before, so they may run any number of times.
 */
#include "game/ui/shop/screens/LobbyShopScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IOffersService.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/ui/shared/cards/TankMarks.h"
#include "game/ui/shop/cards/CardShop.h"

namespace Quorval {

namespace {

const Registered<ShopScreen> shopRegistered;
const Registered<DailyScreen> dailyRegistered;

constexpr int ShownCardSlots = 5;

}  // namespace

void LobbyShopScreen::Describe(Fields& fields) {
    BaseShopScreen::Describe(fields);
    fields.Optional("keysContainer", _keysContainer);
    fields.Optional("tanksContainer", _tanksContainer);
    fields.Optional("bankContainer", _bankContainer);
    fields.Optional("exchangeContainer", _exchangeContainer);
    fields.Optional("tanksTimerText", _tanksTimerText);
    fields.Optional("noCardsHint", _noCardsHint);
    // Both offer tabs are required because DrawOffers uses them without a null check; the optional
    // containers are tested before goods are added to them.
    fields.Required("firstOfferTab", _firstOfferTab);
    fields.Required("offerTab", _offerTab);
    fields.Optional("offersDescription", _offersDescription);
    fields.Optional("shelves", _shelves);
    fields.Optional("growingShelves", _growingShelves);
    fields.Optional("largestShelfGrowth", _largestShelfGrowth);
}

void LobbyShopScreen::onAppInitialized() {
    BaseShopScreen::onAppInitialized();
    subscribe(NotificationType::ShopTankListUpdate, &LobbyShopScreen::DrawTanks);
    // The offers are fetched anew at each notification, so the list drawn is the one current at
    // that time.
    subscribe(NotificationType::UpdateOffersView, [this] { DrawOffers(_offersService->GetCurrentOffers()); });
    dispatch(_announcement);
    for (const Ref<Widget>& shelf : _growingShelves) _shelfHeights.Add(*shelf);
}

void LobbyShopScreen::InitWithData(const Payload&) {
    AnalyticState::Window().shopTab = EnumName(ShopTab::Tanks);
    if (_keysContainer) AddKeyBundles(*_keysContainer);
    if (_bankContainer) AddGemBundles(*_bankContainer);
    if (_exchangeContainer) AddExchanges(*_exchangeContainer);
    DrawTanks();
}

// The renewal check comes before the early return, so a layout without a timer text still renews
// its cards. It also comes before the countdown is written, which therefore counts towards the new
// period.
void LobbyShopScreen::OnUpdate() {
    FillTheHeight();
    if (CardShop::RenewIfDue()) DrawTanks();
    if (!_tanksTimerText) return;
    _tanksTimerText->Set(_localeService->GetString("ids_new_tanks_available_in") + " " +
                         TimeUtils::FormatCountdown(CardShop::TimeToRenewal()));
}

/// On a screen such as 4:3 the goods would float in bands of spare room; there their rows grow to fill it. Offers that
/// make the goods scroll leave them as they are.
void LobbyShopScreen::FillTheHeight() {
    if (!_shelves || _growingShelves.empty()) return;
    // The column is the parent of the first growing shelf. That parent must carry a Widget, since
    // the result is dereferenced unchecked.
    const Widget& column = *_growingShelves.front()->Self().Parent()->Get<Widget>();
    const float content = column.PreferredHeight(column.Size().x);
    // The content height includes the growing rows, so their current height is taken off to leave
    // the fixed rest. With content of 900 and rows of 500 that is 400; once the rows have grown to
    // 600, the content is 1000 and the rest is still 400.
    _shelfHeights.Fill(_shelves->Size().y, content - _shelfHeights.Current(), _largestShelfGrowth);
}

void LobbyShopScreen::DrawTanks() {
    if (!_tanksContainer) return;
    _tanksContainer->DestroyChildren();
    AddFreeChest(*_tanksContainer);
    SetShown(_noCardsHint, !AddCardSlots(*_tanksContainer, ShownCardSlots));
}

// Offers 0 and 1 use the two tabs of the layout, and each further one gets a copy of the second
// tab. No pointer in the list may be null.
void LobbyShopScreen::DrawOffers(std::vector<const OfferInfo*> offers) {
    _firstOfferTab->Container->DestroyChildren();
    _offerTab->Container->DestroyChildren();
    // The exchange empties the member list, so no handle to a destroyed copy stays in it.
    for (const Ref<Object>& copy : std::exchange(_offerTabCopies, {})) copy->Destroy();

    SetShown(_offersDescription, offers.empty());
    SetShown(_firstOfferTab, !offers.empty());
    SetShown(_offerTab, offers.size() > 1);
    // Copies are made before offer 1 is added to the second tab, so that they do not start out
    // with its card.
    for (int index = 2; index < std::ssize(offers); ++index) {
        Object& copy = Clone(_offerTab->Self(), _offerTab->Self().Parent());
        // Offer 2 goes to sibling index 1, offer 3 to index 2, and so on, which keeps the copies
        // in list order.
        copy.SetSiblingIndex(index - 1);
        _offerTabCopies.emplace_back(copy);
        Object& container = *copy.Require<ShopOfferTab>().Container;
        container.DestroyChildren();
        AddOffer(container, *offers[index]);
    }
    if (!offers.empty()) AddOffer(*_firstOfferTab->Container, *offers[0]);
    if (offers.size() > 1) AddOffer(*_offerTab->Container, *offers[1]);
}

}  // namespace Quorval
