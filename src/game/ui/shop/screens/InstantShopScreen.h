#pragma once

#include "engine/canvas/Text.h"
#include "game/ui/shop/screens/BaseShopScreen.h"

namespace Quorval {

/// The shop that pops up when the player is short of something. Its data is the `InstantShopTab` to show.
class InstantShopScreen : public BaseShopScreen {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

    InstantShopTab CurrentTab() const { return _currentTab; }

private:
    Ref<Object> _itemsContainer;
    Ref<Text> _headerText;
    InstantShopTab _currentTab = InstantShopTab::Bank;
};

}  // namespace Quorval
