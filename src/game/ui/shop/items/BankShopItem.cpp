/*
 * Shows one exchange offer and reports a click on it to whoever set OnBuyItem. InitWithData looks
 * up the item behind the offer, and the face, the price and the click all depend on that record.
 */
#include "game/ui/shop/items/BankShopItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"

namespace Quorval {

namespace {
const Registered<BankShopItem> registered;
}

void BankShopItem::Describe(Fields& fields) {
    _face.Describe(fields);
    fields.Required("price", _price);
    fields.Required("buyButton", _buyButton);
}

void BankShopItem::OnCreate() {
    _buyButton->clicked.Connect(*this, [this] {
        // The handler is looked up at each click, so it can be set after creation. Without a
        // record nothing is reported, since ItemRecord() dereferences the pointer.
        if (OnBuyItem && _itemRecord) OnBuyItem(*this);
    });
}

void BankShopItem::InitWithData(const ExchangeProduct& product) {
    _itemRecord = DBManager::itemTable().GetRecordById(product.ItemSetting);
    if (!_itemRecord) {
        Log::Warning("The exchange {} names no item", product.Name);
        return Self().SetActive(false);
    }
    _face.Show(product.Icon, product.Name, _itemRecord->cardCost);
    _face.ShowTag(product.MostPopular, product.BestValue);
    // Gems are taken on the same screen, so the price's colour follows the balance.
    App::Get<IPlayerDataService>().AddPlayerDataBinding(*this, [this](bool) {
        // The tag is filled nowhere else, and the binding is made only once the record is known.
        _price.Show({MoneyType::Gems, _itemRecord->cost});
    });
}

}  // namespace Quorval
