/*
 * Wires the offer dialog's two buttons: one closes the dialog and takes the offer, the other opens
 * the upgrade info for the tank that the face last showed.
 */
#include "game/ui/shop/offers/OfferScreen.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/Offers.h"

namespace Quorval {

namespace {
const Registered<OfferScreen> registered;
}

void OfferScreen::Describe(Fields& fields) {
    BaseOfferScreen::Describe(fields);
    fields.Required("face", _face);
    fields.Required("takeButton", _takeButton);
    fields.Required("tankButton", _tankButton);
}

void OfferScreen::SetButtonListeners() {
    _takeButton->clicked.Connect(*this, &OfferScreen::Take);
    OnTap(_tankButton, &OfferScreen::OnClickTankItem);
}

// `IsClosing` turns away a second tap while the dialog closes. The offer views are told to update
// only if the taking succeeded.
void OfferScreen::Take() {
    if (!_offerInfo || IsClosing()) return;
    close();
    if (Offers::Take(*_offerInfo, NotificationType::OpenContainerFromLobby)) {
        dispatch(NotificationType::UpdateOffersView);
    }
}

void OfferScreen::OnClickTankItem() {
    Dialogs::Show(ViewName::InfoUpgradeScreen, DialogCreationOptions::None, _face->OfferedTank());
}

}  // namespace Quorval
