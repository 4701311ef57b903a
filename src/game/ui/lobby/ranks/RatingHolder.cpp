/*
 * Registers one binding with the player data service, whose callback rewrites both the rank item
 * and the rating text from the service's current values and ignores the flag it is given.
 */
#include "game/ui/lobby/ranks/RatingHolder.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"

namespace Quorval {

namespace {
const Registered<RatingHolder> registered;
}

void RatingHolder::Describe(Fields& fields) {
    fields.Required("rankItem", _rankItem);
    fields.Required("ratingText", _ratingText);
}

void RatingHolder::onAppInitialized() {
    _playerDataService->AddPlayerDataBinding(*this, [this](bool) {
        _rankItem->SetRank(_playerDataService->Rank());
        _ratingText->Set(std::to_string(_playerDataService->Rating()));
    });
}

}  // namespace Quorval
