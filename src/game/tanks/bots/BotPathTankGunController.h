#pragma once

#include "game/tanks/turret/PathTankGunController.h"

namespace Quorval {

class BotPathTankController;
class ITutorialService;
struct GameSettings;

/// The gun of a bot, run on the master client. It keeps to one enemy for a while, and fires when it points near enough.
class BotPathTankGunController : public PathTankGunController {
public:
    void OnUpdate() override;
    void GetRandomTargetPoint() override;

    /// The nearest living tank of another team, or null.
    Object* FindNewTarget() const;

private:
    void onAppInitialized() override;
    void UpdateTargets() override;
    void InputAI();
    Vec3 TutorialMiss() const;
    void FireIfAimed();

    Inject<ITutorialService> _tutorialService{this};
    Inject<GameSettings> gameSettings{this};
    Ref<BotPathTankController> _botPathTankController;

    Ref<Object> _targetTrackerTransform;
    float _lastTargetFindTime = 0;
    /// How far above or below the target's middle it aims.
    float _offset = 0;
    /// The shots that it may still fire before it next stands still.
    int fireCountOnMoving = 0;
    int _missOrder = 0;
    /// This bot's frame in the cycle of barrel rays.
    int _updateTargetsIndex = 0;
};

}  // namespace Quorval
