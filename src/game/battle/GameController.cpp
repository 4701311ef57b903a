/*
 * Keeps the phase of a match in step between the players and replaces a master that no longer
 * answers. A phase change is applied locally, announced to the game and sent to the others; the
 * master also writes it to the room's properties. Alongside this a routine checks on the master at
 * intervals, and after too many checks a player claims the role, those with lower ids first.
 */
#include "game/battle/GameController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/online/multiplayer/PropertyKeys.h"

namespace Quorval {
namespace {

const Registered<GameController> registered;

constexpr float LongestBattleFrame = 0.05f;
constexpr float PingInterval = 3;
constexpr int FirstPlayerId = 1;

}  // namespace

// Usable at any time: without a service or a controller the answer is NotStarted.
GamePhase GameController::CurrentPhase() {
    const auto* game = App::getInjectionBinding<IGameService>();
    const Ref<GameController> controller = game ? game->GetGameController() : nullptr;
    return controller ? controller->phase : GamePhase::NotStarted;
}

void GameController::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("RequestGamePhaseRPC", &GameController::RequestGamePhaseRPC, RpcRule::ToMaster);
    rpcs.Add("SetGamePhaseRPC", &GameController::SetGamePhaseRPC, RpcRule::FromMaster);
    rpcs.Add("PingMasterClientRPC", &GameController::PingMasterClientRPC);
    rpcs.Add("ResponseMasterClientRPC", &GameController::ResponseMasterClientRPC, RpcRule::FromMaster);
}

void GameController::onAppInitialized() {
    _gameService->SetGameController(this);
    Clock::SetLongestFrame(LongestBattleFrame);
    RequestGamePhase();
}

void GameController::OnStart() {
    Run(WatchMasterClient());
}

void GameController::OnDestroy() {
    // If another controller has registered meanwhile, the frame limit is its own and must stay.
    if (_gameService->GetGameController() == this) Clock::SetLongestFrame(Clock::LongestFrame);
    DINetBehaviour::OnDestroy();
}

void GameController::RequestGamePhase() {
    const Network& network = Use<Network>();
    if (network.InRoom() && !network.IsMaster()) Rpc(&GameController::RequestGamePhaseRPC, Target::Master);
}

void GameController::RequestGamePhaseRPC(const Net::Player& sender) {
    // Only the phase is real here. The other two arguments are fixed, so the receiver does not
    // learn how a match ended.
    Rpc(&GameController::SetGamePhaseRPC, sender, phase, 0, GameEndTypes::Kills);
}

void GameController::SetGamePhase(GamePhase newGamePhase, int param, GameEndTypes endType, bool isLocalOnly) {
    if (newGamePhase == phase) return;
    SetGamePhaseRPC(newGamePhase, param, endType);
    if (!isLocalOnly) Rpc(&GameController::SetGamePhaseRPC, Target::Others, newGamePhase, param, endType);
}

void GameController::SetGamePhaseRPC(GamePhase newGamePhase, int param, GameEndTypes endType) {
    // A player who is out already still learns that there is no match left to hand on.
    if (newGamePhase == GamePhase::GameEnd && param != NoWinner) _isDecided = true;
    // Phases only move forward. A late or repeated message stops here, so a phase is dispatched
    // once at most.
    if (phase >= newGamePhase) return;
    phase = newGamePhase;
    dispatch(NotificationType::SetGamePhase, phase, param, endType);
    PublishPhase();
}

void GameController::PublishPhase() {
    Network& network = Use<Network>();
    // Each client gets this far after a change, but the room is written by the master alone.
    if (!network.InRoom() || !network.IsMaster()) return;
    if (phase != GamePhase::GameEnd) {
        network.SetRoomProperties({{RoomKey::Phase, phase}});
    } else if (_isDecided || !HandOverToSurvivor()) {
        network.SetRoomProperties({{RoomKey::Phase, phase}, {RoomKey::Token, ""}});
    }
}

/// The master runs the bots and the capture points, so one whose own match is over leaves them to a player who is
/// still in it.
bool GameController::HandOverToSurvivor() {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    if (!mode) return false;
    for (const Net::Player& player : Use<Network>().OtherPlayers()) {
        // The first player still in the match is offered the role, and no other is tried. False
        // makes PublishPhase write the end of the match to the room.
        if (mode->IsPlayerPresent(mode->GetGameInfoById(player.id))) return Use<Network>().HandOverMaster(player.id);
    }
    return false;
}

void GameController::OnMasterChanged(const Net::Player&) {
    _masterClientPingCount = 0;
    // A master whose own match is over has to decide again: hand the role on, or publish the end.
    if (phase == GamePhase::GameEnd) PublishPhase();
}

void GameController::OnPlayerLeft(const Net::Player& player) {
    Log::Info("{} disconnected from game + ", player.nickName);
    // If the one who left was the last survivor, there is nobody to hand over to and the end is
    // published now.
    if (phase == GamePhase::GameEnd) PublishPhase();
}

Routine GameController::WatchMasterClient() {
    while (Use<Network>().InRoom()) {
        CheckMasterClient();
        co_await Seconds(PingInterval);
    }
}

void GameController::CheckMasterClient() {
    Network& network = Use<Network>();
    if (network.IsMaster()) {
        // The master replaced by CheckMasterClient is disconnected here, once this player holds
        // the role. The id is kept until the call succeeds, so a failure is tried again at the
        // next check.
        if (network.CloseConnection(_leaveLostMasterClient)) _leaveLostMasterClient = Net::NoPlayer;
        return;
    }
    // The players are listed by rising id, and each waits a check longer for every id that is ahead of it. With no
    // master known the line starts below every id, and the first player, who opened the room, is the one to drop.
    const auto& players = network.CurrentRoom().players;
    const int master = network.MasterId();
    const auto first = std::ranges::find_if(players, [&](const auto& each) { return each.id != master; });
    const int lowest = master != Net::NoPlayer && first != players.end() ? first->id : -1;
    // With ids 1, 2 and 4 and master 1, lowest is 2: player 2 has place 0 and player 4 place 2,
    // two checks or about 6 seconds later. With no master lowest is -1, so player 1 has place 2
    // and player 2 place 3.
    const int placeInLine = network.LocalPlayer().id - lowest;
    if (++_masterClientPingCount <= placeInLine + PingCountForForceSwitchMasterClient) {
        Rpc(&GameController::PingMasterClientRPC, Target::All);
        return;
    }
    _masterClientPingCount = 0;
    _leaveLostMasterClient = master != Net::NoPlayer ? master : FirstPlayerId;
    network.ClaimMaster();
}

void GameController::PingMasterClientRPC() {
    // The ping goes to everyone and whoever holds the role answers, so the sender need not know
    // who that is.
    if (Use<Network>().IsMaster()) Rpc(&GameController::ResponseMasterClientRPC, Target::All);
}

}  // namespace Quorval
