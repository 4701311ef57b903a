/*
 * Shows one bundle and, on a click, hands its own copy of it to OnBuyItem together with the
 * button's object.
 */
#include "game/ui/shop/items/IAPShopItem.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<IAPShopItem> registered;
}

void IAPShopItem::Describe(Fields& fields) {
    _face.Describe(fields);
    fields.Required("buyButton", _buyButton);
}

void IAPShopItem::OnCreate() {
    _buyButton->clicked.Connect(*this, [this] {
        // Tested at each click, so the handler may be set later or not at all.
        if (OnBuyItem) OnBuyItem(_bundle, _buyButton->Self());
    });
}

void IAPShopItem::InitWithData(const ShopBundle& bundle) {
    _bundle = bundle;
    _face.Show(bundle.icon, bundle.name, bundle.count);
    _face.ShowTag(bundle.mostPopular, bundle.bestValue);
}

}  // namespace Quorval
