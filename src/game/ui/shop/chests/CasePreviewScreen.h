#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shop/chests/ChestContents.h"

namespace Quorval {

class IAdvertisementService;
class ILocaleService;
class IPlayerDataService;

/// What the chest in a lobby slot holds, and the ways to get at it. Its data is the slot's number, from 0.
class CasePreviewScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

    int Index() const { return _index; }
    Button& StartUnlockButton() const { return *_startUnlockButton; }

private:
    void SetButtonListeners() override;

    bool IsAnotherSlotUnlocking() const;
    void ShowUnlockState();
    void SetUnlockNowPrice(Price price);
    Routine UpdateUnlockNowPriceCo();
    void ShowProgress();
    void UpdateTimer();

    void OnStartUnlockButtonClick();
    void OnUnlockNowButtonClick();
    void OnDecreaseChestTimeButtonClick();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<IAdvertisementService> _advertisementService{this};

    ChestContents _contents;
    Ref<Button> _startUnlockButton;
    Ref<Button> _unlockNowButton;
    Ref<Button> _videoButton;
    /// Says that another chest is unlocking.
    Ref<Object> _messageText;
    PriceTag _priceTag;
    Ref<Object> _timerHolder;
    Ref<Text> _timerText;

    int _index = -1;
    const ChestRecord* _chestRecord = nullptr;
    Price _unlockNowPrice;
};

}  // namespace Quorval
