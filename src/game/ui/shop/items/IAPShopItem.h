/*
 * Declares a shop item that keeps a copy of its bundle and leaves the purchase itself to a
 * callback.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/data/settings/ShopSettings.h"
#include "game/ui/shop/items/ProductFace.h"

namespace Quorval {

/// A bundle of gems or keys.
class IAPShopItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const ShopBundle& bundle);

    // The bundle passed is the item's own member, which the next InitWithData overwrites.
    std::function<void(const ShopBundle&, Object& buyButton)> OnBuyItem;

private:
    void OnCreate() override;

    ProductFace _face;
    Ref<Button> _buyButton;
    ShopBundle _bundle;
};

}  // namespace Quorval
