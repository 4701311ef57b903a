#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {

class IPlayerDataService;

/// Shows the player's rank and rating, and keeps them up to date.
class RatingHolder : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;

    Inject<IPlayerDataService> _playerDataService{this};
    Ref<RankItem> _rankItem;
    Ref<Text> _ratingText;
};

}  // namespace Quorval
