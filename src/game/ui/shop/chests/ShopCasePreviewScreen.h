#pragma once

#include "game/data/types/LobbyTypes.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shared/cards/CardsProgressBar.h"
#include "game/ui/shop/chests/ChestContents.h"

namespace Quorval {

class IAnalyticsService;
class ILocaleService;
class IPlayerDataService;

/// What a chest on sale holds, and its price in gems or keys. Its data is the chest's id and the `MainMenuTab` to
/// return to after the opening.
class ShopCasePreviewScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

    int ChestId() const { return _chestRecord ? _chestRecord->id : 0; }
    /// Opens the chest for keys.
    Button& UnlockNowButton() const { return *_unlockNowButton; }

private:
    void onAppInitialized() override;
    void SetButtonListeners() override;

    void Draw();
    void ShowPrice();
    void BuyChest();
    void GoToShop();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<IAnalyticsService> _analyticsService{this};

    ChestContents _contents;
    Ref<Button> _unlockNowButton;
    Ref<Button> _buyNowButton;
    Ref<Button> _addKeysButton;
    PriceTag _keysPrice;
    PriceTag _gemsPrice;
    Ref<CardsProgressBar> _progressBar;
    Ref<Object> _epicBackground;

    const ChestRecord* _chestRecord = nullptr;
    Price _unlockNowPrice;
    MainMenuTab _mainMenuTab = MainMenuTab::Lobby;
};

}  // namespace Quorval
