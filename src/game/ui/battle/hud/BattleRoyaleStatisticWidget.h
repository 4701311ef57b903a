#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Text.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IGameService;
class ITutorialService;
struct PlayerGameInfo;
class BattleZone;

/// While the battle is on: how many are left in it, the player's kills, the safe zone's countdown, and a warning that
/// pulses while the player's tank stands outside the zone and loses health.
class BattleRoyaleStatisticWidget : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    void OnPlayerGameInfoUpdate(const Payload& payload);
    void UpdateAlivePlayers();
    void UpdateKillCount(int count) { _killCountText->Set(std::to_string(count)); }
    void CheckGamePhase(GamePhase phase);
    void UpdateOutsideWarning(const BattleZone& zone);

    Inject<IGameService> _gameService{this};
    Inject<ITutorialService> _tutorialService{this};

    Ref<Object> _aliveCounter;
    Ref<Text> _alivePlayerCountText;
    Ref<Object> _killCounter;
    Ref<Text> _killCountText;
    Ref<Object> _timer;
    Ref<Text> _timerText;
    Ref<Text> _timerStateText;
    Ref<Group> _outsideZone;
    float _outsideSeconds = 0;
};

}  // namespace Quorval
