/*
 * Fills a list entry from an offer through its face, keeps a copy for the take button, and
 * destroys itself once the offer is taken or its timer calls back.
 */
#include "game/ui/shop/offers/OfferShopItem.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/Offers.h"

namespace Quorval {

namespace {

const Registered<OfferShopItem> registered;

constexpr float TakenAlpha = 0.2f;

}  // namespace

void OfferShopItem::Describe(Fields& fields) {
    fields.Required("face", _face);
    fields.Required("timerText", _timerText);
    fields.Required("takeButton", _takeButton);
    fields.Required("buyButton", buyButton);
}

void OfferShopItem::OnCreate() {
    _takeButton->clicked.Connect(*this, &OfferShopItem::Take);
}

void OfferShopItem::InitWithData(const OfferInfo& offerInfo, bool noTimer) {
    _offerInfo = offerInfo;
    _face->Show(offerInfo);
    buyButton->interactable = !Offers::IsTakenStarterPack(offerInfo);
    buyButton->alpha = buyButton->interactable ? 1 : TakenAlpha;
    _timerText->Set({});
    // With `noTimer` the text stays blank and nothing counts down.
    if (!noTimer) Run(Offers::TimerUpdateCo(_timerText, offerInfo, [this] { Self().Destroy(); }));
}

// A failed taking leaves the entry and its offer in place, so it can be tapped again. After a
// success the emptied `_offerInfo` makes a further tap do nothing.
void OfferShopItem::Take() {
    if (!_offerInfo || !Offers::Take(*_offerInfo, NotificationType::OpenContainerFromShop)) return;
    _offerInfo.reset();
    Self().Destroy();
    if (OnPurchasingComplete) OnPurchasingComplete();
}

}  // namespace Quorval
