#include "engine/scene/Fields.h"
#include "game/framework/Namespaces.h"
#include "game/framework/core/App.h"

namespace Quorval {

namespace {

/// Passes the events of the rank-up clip on as notifications.
class RankUpAnimation : public Behaviour {
    void OnMessage(std::string_view name) override {
        if (name == "OnShowNextRankInRankUpAnimation") App::Notify(NotificationType::ShowNextRankInRankUpAnimation);
        if (name == "OnRankUpAnimationEnd") App::Notify(NotificationType::RankUpAnimationPreEnd);
    }
};

const Registered<RankUpAnimation> registered;

}  // namespace

}  // namespace Quorval
