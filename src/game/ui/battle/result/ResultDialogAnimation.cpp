#include "engine/scene/Fields.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {
namespace {

/// Turns the two events of the result screen's clip into notifications.
class ResultDialogAnimation : public DIBehaviour {
    void OnMessage(std::string_view name) override {
        if (name == "OnResultAnimationEnd") dispatch(NotificationType::ResultDialogRewardShow);
        if (name == "PlayUIResultScreenSound") dispatch(NotificationType::PlayUIResultScreenSound);
    }
};

const Registered<ResultDialogAnimation> registered;

}  // namespace
}  // namespace Quorval
