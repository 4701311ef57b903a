#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace Engine {
class Camera;
}

namespace Quorval {

class ITutorialService;

/// Selects the enemy tank in the middle of the screen. It looks through allies, but not through walls or smoke.
class EnemyFinder : public DIBehaviour {
public:
    static constexpr float MaxRaycastDistance = 500;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    Inject<ITutorialService> _tutorialService{this};
    Ref<Camera> gameCamera;
};

}  // namespace Quorval
