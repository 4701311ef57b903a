#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/data/settings/ShopSettings.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shop/items/ProductFace.h"

namespace Quorval {

struct ItemRecord;

/// An exchange of gems for coins.
class BankShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// An exchange whose item is unknown hides itself.
    void InitWithData(const ExchangeProduct& product);

    const Quorval::ItemRecord& ItemRecord() const { return *_itemRecord; }
    Object& BuyButton() const { return _buyButton->Self(); }

    std::function<void(BankShopItem&)> OnBuyItem;

private:
    void OnCreate() override;

    ProductFace _face;
    PriceTag _price;
    Ref<Button> _buyButton;
    const Quorval::ItemRecord* _itemRecord = nullptr;
};

}  // namespace Quorval
