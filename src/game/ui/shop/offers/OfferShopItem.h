#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/ui/shop/offers/OfferFace.h"

namespace Quorval {

/// One offer in a list. It goes when it is taken or runs out.
class OfferShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A starter pack that has been taken is shown with its button faded.
    void InitWithData(const OfferInfo& offerInfo, bool noTimer);

    std::function<void()> OnPurchasingComplete;

private:
    void OnCreate() override;
    void Take();

    Ref<OfferFace> _face;
    Ref<Text> _timerText;
    Ref<Button> _takeButton;
    Ref<Group> buyButton;
    /// Nothing once it has been taken.
    std::optional<OfferInfo> _offerInfo;
};

}  // namespace Quorval
