#pragma once

#include "game/battle/MatchTypes.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class IGameService;

/// Keeps the phase of the match in step on all clients, and sees to it that the room always has a working master.
class GameController : public DINetBehaviour {
public:
    /// The `param` of an end that the local player lost.
    static constexpr int NoWinner = -1;
    /// The unanswered pings that a client bears before it takes over, if no one with a lower id is before it.
    static constexpr int PingCountForForceSwitchMasterClient = 3;

    /// That of the running match; `NotStarted` outside one.
    static GamePhase CurrentPhase();

    /// Moves forward only. At `GameEnd`, `param` is a slot of the winning side. Only the master's word counts with
    /// the others.
    void SetGamePhase(GamePhase newGamePhase, int param = 0, GameEndTypes endType = GameEndTypes::Kills,
                      bool isLocalOnly = false);
    void RequestGamePhase();

    /// This client's: a player who is out is at `GameEnd` while the others play on. Changed by `SetGamePhase`.
    GamePhase phase = GamePhase::NotStarted;

private:
    void onAppInitialized() override;
    void OnStart() override;
    void OnDestroy() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnLeftRoom() override { phase = GamePhase::GameEnd; }
    void OnMasterChanged(const Net::Player& newMaster) override;
    void OnPlayerLeft(const Net::Player& player) override;

    void RequestGamePhaseRPC(const Net::Player& sender);
    void SetGamePhaseRPC(GamePhase newGamePhase, int param, GameEndTypes endType);
    void PingMasterClientRPC();
    void ResponseMasterClientRPC() { _masterClientPingCount = 0; }

    void PublishPhase();
    bool HandOverToSurvivor();
    Routine WatchMasterClient();
    void CheckMasterClient();

    Inject<IGameService> _gameService{this};
    int _masterClientPingCount = 0;
    /// A master that this client replaced and has yet to disconnect.
    int _leaveLostMasterClient = Net::NoPlayer;
    /// The match has a winner, so it is over for everybody.
    bool _isDecided = false;
};

}  // namespace Quorval
