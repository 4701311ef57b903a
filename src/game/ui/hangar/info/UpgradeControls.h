#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/ui/hangar/info/TankFigures.h"
#include "game/ui/shared/cards/CardsProgressBar.h"

namespace Quorval {

/// The parts of the tank panel and of the tank dialog that deal with getting a tank and raising its level.
struct UpgradeControls {
    void Describe(Fields& fields);

    /// The state in which each drawing starts.
    void HideAll() const;
    /// Offers the step to `next`. True when the player has the cards for it.
    bool Offer(const TankLevel& next) const;

    Ref<CardsProgressBar> progressBar;
    Ref<Text> levelText;
    Ref<Button> upgradeButton;
    Ref<Text> upgradePriceText;
    Ref<Image> upgradePriceIcon;
    Ref<Object> notFoundMark;
    Ref<Object> unlockRankMark;
    Ref<Text> unlockRankText;
};

Asset<Picture> CurrencyIcon(MoneyType moneyType);

/// Buys the level after `current` and moves the tank to it in every deck, all or nothing. A shortage of money opens the
/// pop-up shop.
bool BuyNextLevel(const TankLevel& current, const TankLevel& next);

}  // namespace Quorval
