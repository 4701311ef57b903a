#pragma once

#include <array>

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/ui/lobby/bars/CurrencyCounter.h"

namespace Quorval {

class IPlayerDataService;

/// The lobby's top bar: the four balances, the rewards that fly into them, and the way to the profile and options.
class TopPanel : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnDestroy() override;
    void SetButtonListeners() override;
    void Wire(CurrencyCounter& counter, int (IPlayerDataService::*balance)() const, NotificationType fly);
    void UpdateValues(bool instant);
    void GoToShop();

    Routine FlyCurrency(Ref<CurrencyCounter> counter, FlyResourcesVO reward);
    Routine FlyCards(FlyResourcesVO reward);
    Routine FlyOfferGoods();
    /// A new object over all views that leaves with this bar.
    Object& Launch(const Asset<Template>& source, const FlyResourcesVO& reward, float scale);
    Vec3 Scatter() const;

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<CurrencyCounter> _coins;
    Ref<CurrencyCounter> _gems;
    Ref<CurrencyCounter> _skillPoints;
    Ref<CurrencyCounter> _keys;
    std::vector<Ref<Button>> _shopButtons;
    Ref<Button> _optionsButton;
    Ref<Button> _profileButton;
    float _counterAnimationDuration = 0.7f;

    /// It takes on the picture of the counter's icon.
    Asset<Template> _flySprite;
    Ref<Object> _defaultStartPosition;
    float _preFlyDuration = 0.5f;
    float _preFlyRadius = 70;
    float _flyDuration = 0.5f;
    float _flyPause = 0.05f;
    Ease _xEasing = Ease::OutCubic;
    Ease _yEasing = Ease::InCubic;

    Asset<Template> _tankItemPrefab;
    int _maxCardsCount = 15;
    float _flyCardScale = 0.5f;
    float _cardsFlyAnimationDuration = 0.5f;

    Ref<Object> _flyLayer;
};

}  // namespace Quorval
