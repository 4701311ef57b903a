#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shared/cards/CardsProgressBar.h"

namespace Quorval {

class IAdvertisementService;
class ILocaleService;
class IPlayerDataService;
struct ChestRecord;

/// A chest for gems or keys, or the free one with its countdown. What a tap does is up to its screen.
class CaseShopItemNew : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// An item whose chest is unknown hides itself.
    void InitWithData(int chestId, bool isFree);

    int ChestId() const { return _chestId; }
    const Quorval::ChestRecord* ChestRecord() const { return _chestRecord; }
    bool IsFree() const { return _isFree; }
    /// The whole of a priced item.
    Button& BuyButton() const { return *_buyButton; }

    std::function<void(CaseShopItemNew&)> OnBuyItem;

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    void ShowPrice();
    void ShowFreeState();
    void OnBuyButtonClick();
    void OnVideoButtonClick();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<IAdvertisementService> _advertisementService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<Image> _icon;
    Ref<Text> _nameText;
    /// How many such chests the player's keys would open.
    Ref<Text> _countText;
    Ref<Object> _countHolder;
    Ref<Object> _greenEffect;
    Ref<Button> _buyButton;
    Ref<Button> _freeButton;
    Ref<Object> _fadedFreeButton;
    Ref<Text> _timerText;
    Ref<Button> _videoButton;
    Ref<CardsProgressBar> _progressBar;
    Ref<Object> _priceBar;
    PriceTag _price;

    int _chestId = 0;
    const Quorval::ChestRecord* _chestRecord = nullptr;
    bool _isFree = false;
};

}  // namespace Quorval
