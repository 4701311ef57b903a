/*
 * Reads the shop's fixed products from one settings resource: the settings name the lists, and
 * each bundle or exchange names the fields of its own entry. Just the two highlight flags and the
 * list of tanks are optional.
 */
#include "game/data/settings/ShopSettings.h"

#include "engine/scene/Resources.h"

namespace Quorval {

void ShopBundle::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("moneyType", moneyType);
    fields.Required("count", count);
    fields.Optional("mostPopular", mostPopular);
    fields.Optional("bestValue", bestValue);
    fields.Required("icon", icon);
}

void ExchangeProduct::Describe(Fields& fields) {
    // This is only an id, so an exchange's price and yield are changed on the item, not here.
    fields.Required("ItemSetting", ItemSetting);
    fields.Required("Name", Name);
    fields.Optional("MostPopular", MostPopular);
    fields.Optional("BestValue", BestValue);
    fields.Required("Icon", Icon);
}

const ShopSettings& ShopSettings::Instance() {
    return *Resources::Load<ShopSettings>("Settings/ShopSettings");
}

void ShopSettings::Describe(Fields& fields) {
    fields.Required("gemBundles", gemBundles);
    fields.Required("keyBundles", keyBundles);
    fields.Required("exchangeProducts", exchangeProducts);
    fields.Optional("productTanks", productTanks);
}

}  // namespace Quorval
