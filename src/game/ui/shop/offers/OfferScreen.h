/*
 * Joins an `OfferFace`, which draws the offer and keeps its tank, to the buttons that take the
 * offer and open that tank's details.
 */
#pragma once

#include "game/ui/shop/offers/BaseOfferScreen.h"
#include "game/ui/shop/offers/OfferFace.h"

namespace Quorval {

/// Presents one offer.
class OfferScreen : public BaseOfferScreen {
public:
    void Describe(Fields& fields) override;

private:
    void SetButtonListeners() override;
    void ShowOffer() override { _face->Show(*_offerInfo); }
    void Take();
    void OnClickTankItem();

    Ref<OfferFace> _face;
    Ref<Button> _takeButton;
    Ref<Button> _tankButton;
};

}  // namespace Quorval
