#pragma once

#include "engine/canvas/Text.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IGameService;
class ITutorialService;
struct PlayerGameInfo;

/// While the battle is on: how many are left in it, the player's kills, and the safe zone's countdown.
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

    Inject<IGameService> _gameService{this};
    Inject<ITutorialService> _tutorialService{this};

    Ref<Object> _aliveCounter;
    Ref<Text> _alivePlayerCountText;
    Ref<Object> _killCounter;
    Ref<Text> _killCountText;
    Ref<Object> _timer;
    Ref<Text> _timerText;
    Ref<Text> _timerStateText;
};

}  // namespace Quorval
