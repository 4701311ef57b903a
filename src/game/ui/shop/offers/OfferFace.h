#pragma once

#include "game/data/settings/OffersSettings.h"
#include "game/ui/shared/cards/TankItemPurchaseItem.h"
#include "game/ui/shop/chests/ChestContents.h"

namespace Quorval {

/// Shows an offer's title, goods and boast, in its dialog and in its shop item alike.
class OfferFace : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Show(const OfferInfo& offer);
    /// Null for an offer without cards.
    const TankRecord* OfferedTank() const { return _tankRecord; }

private:
    void ShowCurrencies(const OfferInfo& offer);
    void ShowCards(const OfferInfo& offer);
    void ShowMultiplier(int multiplier);
    Routine StackCards(int count);

    Ref<Text> _titleText;
    Ref<Object> _chestRewardHolder;
    ChestContents _chestContents;
    Ref<Object> _resourcesRewardHolder;
    Ref<Object> _moneyHolder;
    Ref<Text> _moneyAmount;
    Ref<Object> _goldHolder;
    Ref<Text> _goldAmount;
    Ref<Object> _tankRewardHolder;
    Ref<TankItemPurchaseItem> _tankItemPurchasedItem;
    Ref<Object> _multiplierHolder;
    Ref<Text> _multiplierText;
    /// Of the boast's figure and of its words.
    int _multiplierSize = 150;
    int _multiplierWordsSize = 80;
    /// Writes the title of an offer of cards in capitals, and leaves any other as it is worded.
    bool _upperCardTitle = false;

    const TankRecord* _tankRecord = nullptr;
};

}  // namespace Quorval
