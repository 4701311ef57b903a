/*
 * Registers the offer tab and binds its container, which a layout must name because DrawOffers
 * fills it unchecked.
 */
#include "game/ui/shop/screens/ShopOfferTab.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<ShopOfferTab> registered;
}

void ShopOfferTab::Describe(Fields& fields) {
    fields.Required("container", Container);
}

}  // namespace Quorval
