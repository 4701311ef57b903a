#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shared/cards/TankCardFace.h"

namespace Quorval {

class IAdvertisementService;
class ILocaleService;
struct UserTankShopSlotRecord;

/// One slot of the tank-card shop: an offer, a bought one that a video replaces, or the rank that will open it.
class TankShopItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// The record may be null.
    void InitWithData(const UserTankShopSlotRecord* record, int slot);
    /// From 1.
    int Slot() const { return _slot; }

    std::function<void(TankShopItem&)> OnBuyItem;

private:
    void onAppInitialized() override;
    void ShowLock();
    void OnVideoButtonClick();

    Inject<IAdvertisementService> _advertisementService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<Group> _tankInfoHolder;
    TankCardFace _face;
    PriceTag _price;
    Ref<Button> _buyButton;
    Ref<Object> _boughtHolder;
    Ref<Button> _videoButton;
    Ref<Object> _lockHolder;
    Ref<Text> _rankUnlockText;

    int _slot = 0;
};

}  // namespace Quorval
