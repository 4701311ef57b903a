#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Grid.h"
#include "game/ui/shop/screens/BaseShopScreen.h"

namespace Quorval {

/// The shop that pops up when the player is short of something. Its data is the `InstantShopTab` to show.
class InstantShopScreen : public BaseShopScreen {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

    InstantShopTab CurrentTab() const { return _currentTab; }

private:
    Ref<Grid> _itemsContainer;
    /// Offers are wider than other goods, and go side by side.
    Vec2 _offerCell{572, 400};
    Ref<Text> _headerText;
    InstantShopTab _currentTab = InstantShopTab::Bank;
};

}  // namespace Quorval
