#pragma once

#include "engine/physics/ContactListener.h"
#include "game/tanks/chassis/PathTankController.h"

namespace Engine {
class BehaviourTree;
class NavigationAgent;
}  // namespace Engine

namespace Quorval {

class ITutorialService;
struct GameSettings;

/// The chassis of a bot, driven on the master client. By turns it travels toward a pickup and stands still.
class BotPathTankController : public PathTankController, public ContactListener {
public:
    enum class SimpleTankAiStates { Moving, Waiting };

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMasterChanged(const Net::Player& newMaster) override;

    /// Plans a new path from where the bot stands, and turns on the spot to face it.
    void ReInitPathController();
    /// It has been trying to drive for a while, and getting nowhere.
    bool IsStuck() const;

    SimpleTankAiStates SimpleTankAiState = SimpleTankAiStates::Moving;

private:
    void onAppInitialized() override;
    void InitPathController() override;
    float SetUpDelay() const override { return 1; }
    void Inputs() override;

    void PlanPath();
    Object* GetRandomPointOnMap();
    Routine RotateBotAfterPathRecalc();
    Routine WaitForTree();

    void InputAi();
    void UpdateMoving();
    void UpdateWaiting();
    void SetMoveTimer();
    void SetWaitTimer();

    Inject<ITutorialService> _tutorialService{this};
    Inject<GameSettings> gameSettings{this};
    Ref<NavigationAgent> _navMeshAgent;
    Ref<BehaviourTree> _behaviorTree;
    /// This bot's frame in the cycle, so that the bots do not all think at once.
    int _behaviorTreeFrameEnable = 0;

    float _moveTimer = 0;
    float _waitTimer = 0;
    bool _stopInputWhileRotate = false;
    float lastPlanTime = 0;
    float stuckSeconds = 0;
};

}  // namespace Quorval
