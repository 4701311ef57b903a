#pragma once

#include "engine/canvas/Group.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/PriceTag.h"
#include "game/ui/shared/cards/CardsProgressBar.h"
#include "game/ui/shared/cards/TankItemPurchaseItem.h"

namespace Quorval {

class IPlayerDataService;

/// Sells the pack of cards in one slot of the card shop. Its data is the slot's number, from 1.
class TankItemPurchaseScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    struct Pack {
        int idItem = 0;
        int count = 0;
        Price price;

        bool operator==(const Pack&) const = default;
    };

    void SetButtonListeners() override;

    /// Nothing once the slot is empty or sold.
    std::optional<Pack> PackInSlot() const;
    void ShowCardsBar(const TankRecord& tank);
    void DealCards(const Pack& pack);
    void OnBuyButtonClick();
    Routine FlyCards(int count);

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<Button> _buyButton;
    Ref<Object> _purchasedText;
    PriceTag _price;
    Ref<Text> _headerText;
    Ref<CardsProgressBar> _progressBar;
    Ref<TankItemPurchaseItem> _largeCard;
    float _flyAnimationDuration = 0.4f;
    /// Has the same origin as the bar's parent, so the cards can fly to the bar's local position.
    Ref<Object> _cardsContainer;
    /// The well under the cards, which fades once they have gone.
    Ref<Group> _cardsTable;
    Asset<Template> _cardTemplate;
    float _cardsDistance = 30;
    int _maxCardsCount = 15;

    int _slot = 0;
    /// What the player sees, until it is bought. The slot itself may be renewed meanwhile.
    std::optional<Pack> _pack;
    /// In the order in which they fly.
    std::vector<Ref<TankItemPurchaseItem>> _cards;
};

}  // namespace Quorval
