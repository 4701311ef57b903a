#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "game/framework/dialogs/InputBlock.h"
#include "game/ui/shared/cards/CardsProgressBar.h"

namespace Quorval {

/// Celebrates a purchase: small cards burst from its button and fly into the bar, with input blocked meanwhile.
class CardFlight : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// `landed` is called at the end, just before input comes back.
    void Play(int cardId, int amount, const Object& from, std::function<void()> landed);

private:
    void OnDisable() override;
    void Scatter(int cardId, int amount, Vec3 start);
    Routine Fly(std::function<void()> landed);

    Asset<Template> _cardTemplate;
    Ref<CardsProgressBar> _progressBar;
    Ref<Object> _updateEffect;
    int _maxCardsCount = 15;
    float _flyCardScale = 0.5f;
    float _preFlyDuration = 0.5f;
    float _preFlyRadius = 70;
    float _cardsFlyAnimationDuration = 0.5f;
    float _flyPause = 0.05f;
    float _updateAnimationDuration = 3.5f;

    std::vector<Ref<Object>> _tankItemPurchaseItems;
    InputBlock _block;
};

}  // namespace Quorval
