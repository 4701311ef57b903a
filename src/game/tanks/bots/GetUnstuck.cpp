#include "engine/navigation/BehaviourTree.h"
#include "engine/scene/Fields.h"
#include "game/tanks/bots/BotPathTankController.h"

namespace Quorval {

/// Succeeds, and has the bot look for a way round, when it is getting nowhere.
class GetUnstuck : public Task {
public:
    TaskStatus Evaluate() override {
        auto& bot = Self().Parent()->Require<BotPathTankController>();
        if (!bot.IsStuck()) return TaskStatus::Failure;
        bot.ReInitPathController();
        return TaskStatus::Success;
    }
};

namespace {
const Registered<GetUnstuck, Task> registered;
}

}  // namespace Quorval
