#pragma once

#include "game/ui/shop/offers/BaseOfferScreen.h"
#include "game/ui/shop/offers/OfferShopItem.h"

namespace Quorval {

/// The two starter packs side by side, under the timer of the offer that opened it.
class DoubleOfferScreen : public BaseOfferScreen {
public:
    void Describe(Fields& fields) override;

private:
    void ShowOffer() override;
    void ShowPack(OfferShopItem& item, const OfferInfo& pack);

    Inject<OffersSettings> _offersSettings{this};

    Ref<OfferShopItem> _beginnerItem;
    Ref<OfferShopItem> _superItem;
};

}  // namespace Quorval
