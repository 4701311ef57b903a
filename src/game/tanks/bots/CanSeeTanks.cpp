#include "engine/navigation/BehaviourTree.h"
#include "engine/scene/Fields.h"
#include "game/tanks/Match.h"
#include "game/tanks/bots/BotPathTankController.h"

namespace Quorval {

/// Succeeds, and has the bot plan a new path, when any other tank is in its cone of view: friend or foe, and whatever
/// stands between.
class CanSeeTanks : public Task {
public:
    void Describe(Fields& fields) override {
        fields.Optional("fieldOfViewAngle", fieldOfViewAngle);
        fields.Optional("viewDistance", viewDistance);
    }

    TaskStatus Evaluate() override {
        if (std::ranges::none_of(Match::Tanks(), [this](const Object* tank) { return WithinSight(*tank); })) {
            return TaskStatus::Failure;
        }
        Self().Parent()->Require<BotPathTankController>().ReInitPathController();
        return TaskStatus::Success;
    }

private:
    bool WithinSight(const Object& tank) const {
        const Vec3 way = Flat(tank.Position() - Self().Position());
        return &tank != Self().Parent() && Angle(way, Self().Forward()) < fieldOfViewAngle / 2 &&
               glm::length(way) < viewDistance;
    }

    float fieldOfViewAngle = 90;
    float viewDistance = 1000;
};

namespace {
const Registered<CanSeeTanks, Task> registered;
}

}  // namespace Quorval
