/*
 * Checks and stores the offer, lets the derived screen draw it through ShowOffer, and then runs
 * the countdown.
 */
#include "game/ui/shop/offers/BaseOfferScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/ui/shared/Offers.h"

namespace Quorval {

void BaseOfferScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("timerText", _timerText);
}

void BaseOfferScreen::InitWithData(const Payload& data) {
    if (!data.Is<OfferInfo>()) {
        Log::Warning("The offer dialog was given no offer");
        return close(true);
    }
    _offerInfo = data.Get<OfferInfo>();
    // The offer is stored first, so ShowOffer can rely on _offerInfo being set; with wrong data it
    // is never called.
    ShowOffer();
    // An offer that has run out goes at once, without its closing animation.
    Run(Offers::TimerUpdateCo(_timerText, *_offerInfo, [this] { Self().Destroy(); }));
}

void BaseOfferScreen::onClosedInternal() {
    BaseDialogController::onClosedInternal();
    Offers::OnDialogClosed();
}

}  // namespace Quorval
