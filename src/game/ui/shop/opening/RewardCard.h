#pragma once

#include <map>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "game/ui/shared/cards/MoneyListItem.h"
#include "game/ui/shared/cards/TanksListItem.h"

namespace Quorval {

/// The large card that one reward of a chest is revealed on, and the panel beside it that tells about a tank.
class RewardCard {
public:
    void Describe(Fields& fields);

    /// The reward must be a tank's cards or a currency. The panel is hidden until `ShowInfo`.
    void Show(const ItemData& reward);
    /// Does nothing for a currency.
    void ShowInfo(float seconds);
    void HideInfo();

private:
    void ShowTank(const TankRecord& tank, int count);
    void ShowProgress(const TankRecord& tank);
    void SetRarity(ItemRarity rarity);
    void SetLight(Color color);

    Ref<TanksListItem> _currentTankCard;
    /// By the name of the currency.
    std::map<std::string, Ref<MoneyListItem>> _moneyFaces;
    Ref<Image> _cardShirt;
    /// In the order of ItemRarity.
    std::array<PicturePtr, 4> _cardShirts;
    /// Glow and sparks, which take the reward's colour.
    std::vector<Ref<Image>> _lights;

    Ref<Group> _cardsInfo;
    Ref<Text> _tankName;
    Ref<Text> _tankRarity;
    Ref<Text> _tankLevel;
    Ref<Text> _tankCardsAmount;
    Ref<Object> _newTankLabel;
    Ref<CardsProgressBar> _progressBar;
    Ref<Object> _progressBarUpgradeAnim;

    bool _isCard = false;
    Tween _infoFade;
};

}  // namespace Quorval
