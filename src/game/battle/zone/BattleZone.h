#pragma once

#include <deque>

#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class IGameService;
class ITutorialService;

/// One wait and shrink of the safe zone.
struct ZoneSteps {
    /// The ring's size at the end, as a share of the full one.
    float scale = 1;
    float pause = 0;
    float duration = 0;
    /// The share of its full hit points that a tank outside loses every `damagePerTime` seconds.
    float damageMultiplier = 0;
    float damagePerTime = 1;

    void Describe(Fields& fields);
};

/// The safe zone: a ring of wall that shrinks in steps toward a point drawn at the start. The master says when each
/// step begins, and every client moves its own ring.
class BattleZone : public DINetBehaviour {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return FullRadius() * Pivot->LocalScale().x; }
    /// At the end of the current step; 0 before the first.
    float NextRadius() const { return FullRadius() * _timing.targetScale.x; }
    /// The ring's centre, now and at the end of the current step.
    Vec3 PivotPosition() const { return CentreAt(Pivot->LocalScale().x); }
    Vec3 NextPivotPosition() const { return CentreAt(_timing.targetScale.x); }
    bool Contains(Vec3 point) const { return glm::distance(point, PivotPosition()) <= Radius(); }

    float DamageTime() const { return _currentStep.damagePerTime; }
    float DamageMultiple() const { return _currentStep.damageMultiplier; }

    /// False while the ring shrinks, and after its last step.
    bool IsWait() const { return _isWait; }
    /// The seconds left of the pause, and of the shrink.
    float CurrentTimer() const { return _timing.timer; }
    float CurrentDuration() const { return _timing.duration; }

    /// What the ring shrinks toward; its scale is the zone's.
    Ref<Object> Pivot;
    /// Below the pivot, at the ring's centre.
    Ref<Object> ZoneContainer;

private:
    struct Timing {
        float timer = 0;
        float duration = 0;
        float maxDuration = 0;
        Vec3 originalScale{0};
        Vec3 targetScale{0};

        /// Whether a master could have sent it: no longer than one of these steps, which are the same everywhere.
        bool IsSound(const std::vector<ZoneSteps>& steps) const;
    };

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;

    void GetInfoFromMasterRPC(const Net::Player& sender);
    void SendInfoFromMasterRPC(int stepCount, float pauseTimer, float duration, float maxDuration, Vec3 pivotPosition,
                               Vec3 zonePosition, Vec3 originalScale, Vec3 targetScale);
    void SendStepRPC(float currentTimer, float currentDuration, float currentMaxDuration, Vec3 originalScale,
                     Vec3 targetScale);

    float FullRadius() const { return _radius * Self().LocalScale().x; }
    Vec3 CentreAt(float scale) const;
    void ChooseCentre();
    void BuildWall();
    void ShowProgress(const Timing& timing);
    Routine AskMaster();
    Routine RunSteps();
    Timing TakeTiming();

    Inject<IGameService> _gameService{this};
    Inject<ITutorialService> _tutorialService{this};
    Asset<Template> _zoneSegmentPrefab;
    /// Its children are the places that the pivot may move to.
    Ref<Object> _startPivots;
    /// Those still to come.
    std::vector<ZoneSteps> _steps;
    float _radius = 229.01f;

    ZoneSteps _currentStep;
    Timing _timing;
    /// Steps that the master has begun and this client has not.
    std::deque<Timing> _announced;
    bool _isInfoRecivedFromMaster = false;
    bool _isWait = true;
};

}  // namespace Quorval
