/*
 * Shows a button for one offer, which opens the offer's dialog and removes itself when the offer's
 * time runs out.
 */
#include "game/ui/lobby/battletab/OfferLobbyButton.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/utility/TimeUtils.h"

namespace Quorval {

namespace {
const Registered<OfferLobbyButton> registered;
}

void OfferLobbyButton::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("timerText", _timerText);
}

void OfferLobbyButton::OnCreate() {
    _button->clicked.Connect(*this, &OfferLobbyButton::OnOfferLobbyButtonClick);
}

void OfferLobbyButton::InitWithData(const OfferInfo& offer) {
    _offerInfo = offer;
    _timerText->Set({});
    // An offer without hours has no countdown, so its text stays blank and the button is not
    // removed here.
    if (offer.timeInHours > 0) Run(CountDown());
}

void OfferLobbyButton::OnOfferLobbyButtonClick() {
    Dialogs::Show(ViewName::OfferScreen, DialogCreationOptions::None, _offerInfo);
}

Routine OfferLobbyButton::CountDown() {
    // The 64-bit factor keeps the product from overflowing an int. A start of 1000 with 2 hours
    // ends at 8200, and at that second the loop stops and the button is destroyed.
    const std::int64_t end = _offerInfo.timeFromStart + std::int64_t{3600} * _offerInfo.timeInHours;
    for (std::int64_t left = 0; (left = end - TimeUtils::GetTimestamp()) > 0;) {
        _timerText->Set(TimeUtils::FormatCountdown(TimeSpan::FromSeconds(static_cast<double>(left))));
        co_await Seconds(1);
    }
    Self().Destroy();
}

}  // namespace Quorval
