#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

/// Announces the event at the end of a card's turn.
class CardRotationAnimation : public DIBehaviour {
    void OnMessage(std::string_view name) override {
        if (name == "OnRawardCardAnimationEnd") dispatch(NotificationType::CaseOpeningRewardCardAnimationEnd);
    }
};

namespace {
const Registered<CardRotationAnimation> registered;
}

}  // namespace Quorval
