/*
 * Moves a battle through its phases, from the warm-up and the choice of slots to play and the
 * result. OpenMatch and WatchWarmUp run on every client, but only the one that is master when a
 * step falls due sets the next phase. Each client then does its own share in OnSetGamePhase:
 * clearing away the warm-up, claiming its slot or working out whether it won. The start of the
 * warm-up is kept in the room's properties, so a new master carries on from the same moment.
 */
#include "game/battle/mode/DeathMatchGameMode.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<DeathMatchGameMode> registered;

constexpr int SlotsKeptFree = 5;
constexpr float ResultDelay = 1.5f;

const Net::Room& Room() {
    return Use<Network>().CurrentRoom();
}

float WarmUpStart() {
    // WatchWarmUp takes zero or less to mean that no start has been written yet.
    return Room().properties.Get<float>(RoomKey::TestPlayStart);
}

}  // namespace

void DeathMatchGameMode::Describe(Fields& fields) {
    BaseGameMode::Describe(fields);
    fields.Optional("canSpawnTutorialBots", canSpawnTutorialBots);
}

void DeathMatchGameMode::DescribeRpcs(RpcTable& rpcs) {
    BaseGameMode::DescribeRpcs(rpcs);
    rpcs.Add("SendReadyRPC", &DeathMatchGameMode::SendReadyRPC, RpcRule::ToMaster);
    rpcs.Add("SendTeamRPC", &DeathMatchGameMode::SendTeamRPC, RpcRule::FromMaster);
    rpcs.Add("TryGetTeamRPC", &DeathMatchGameMode::TryGetTeamRPC, RpcRule::ToMaster);
    rpcs.Add("GetTeam", &DeathMatchGameMode::GetTeam, RpcRule::FromMaster);
}

void DeathMatchGameMode::Init() {
    _gameService->SetGameMode(this);
    _hasBeenMaster = Use<Network>().IsMaster();
    // A room value of 0 or less becomes 1, as a score of 0 would already meet such a target.
    _gameSettings->PointCaptureSettings.winScore =
        std::max(1, Room().properties.Get<int>(RoomKey::WinScore, RoomKey::DefaultWinScore));
    // The handlers must be in place before OpenMatch begins to move the phases.
    subscribe(NotificationType::UpdatePlayerScore, &DeathMatchGameMode::OnPlayerScoreUpdate);
    subscribe(NotificationType::TryGetTeamFromMasterClient, &DeathMatchGameMode::OnTryGetTeamFromMasterClient);
    subscribe(NotificationType::SetGamePhase, &DeathMatchGameMode::OnSetGamePhase);
    BaseGameMode::Init();
    Run(OpenMatch());
}

int DeathMatchGameMode::SlotCount() const {
    if (_tutorialService->IsTutorialRun) return Room().maxPlayers;
    return MaxPlayerCount(Room().properties.Get<GameMode>(RoomKey::Mode));
}

int DeathMatchGameMode::FieldSize() const {
    // Of 20 slots, for example, 15 are passed on as the basis for the field.
    return Sides::FieldSize(SlotCount() - SlotsKeptFree, Sides::AreTwo());
}

void DeathMatchGameMode::SetPhaseIfMaster(GamePhase phase) {
    if (Use<Network>().IsMaster()) _gameService->GetGameController()->SetGamePhase(phase);
}

/// Runs on every client, so that the match goes on whoever is master by then.
Routine DeathMatchGameMode::OpenMatch() {
    do {
        // The attempt is repeated every frame until the phase has moved, so a master who leaves
        // before setting it is replaced by the next one.
        co_await NextFrame();
        if (GameController::CurrentPhase() != GamePhase::NotStarted) break;
        SetPhaseIfMaster(_tutorialService->IsTutorialRun ? GamePhase::Playing : GamePhase::TestPlaying);
    } while (true);
    co_await WatchWarmUp();
}

Routine DeathMatchGameMode::WatchWarmUp() {
    Network& network = Use<Network>();
    while (GameController::CurrentPhase() < GamePhase::TeamChosing) {
        if (WarmUpStart() <= 0) {
            // Any client may write the start, and tries again each frame until the property shows
            // a value. It is network time, which the clients share, unlike the local clock.
            network.SetRoomProperties({{RoomKey::TestPlayStart, static_cast<float>(network.Time())}});
        } else if (IsWarmUpOver()) {
            SetPhaseIfMaster(GamePhase::TeamChosing);
        }
        co_await NextFrame();
    }
}

bool DeathMatchGameMode::IsWarmUpOver() const {
    // Bots do not count towards a full room. If it does not fill up, time decides: with a start at
    // 100 and a wait of 30 seconds, the warm-up is over at 130.
    const auto players = std::ranges::count(playerGameInfos, false, &PlayerGameInfo::isBot);
    return players >= Room().maxPlayers ||
           Use<Network>().Time() >= WarmUpStart() + _gameSettings->waitingTimeForBattleRoyale;
}

void DeathMatchGameMode::OnMasterChanged(const Net::Player&) {
    // Once set, this stays true even when another client becomes master later.
    _hasBeenMaster |= Use<Network>().IsMaster();
    // The old master may have gone without answering.
    if (OurTeam() < 0 && IsPlayerReady(Use<Network>().LocalPlayer().id))
        Rpc(&DeathMatchGameMode::SendReadyRPC, Target::Master);
}

void DeathMatchGameMode::OnSetGamePhase(GamePhase phase, int param, GameEndTypes endType) {
    switch (phase) {
        case GamePhase::TeamChosing: return OnGamePhaseTeamChosing();
        case GamePhase::Playing: return OnGamePhasePlaying();
        case GamePhase::GameEnd: return OnGamePhaseEnd(param, endType);
        default: return;
    }
}

void DeathMatchGameMode::OnGamePhaseTeamChosing() {
    Network& network = Use<Network>();
    _zandorMultiplayerService->CloseCurrentRoomForOtherPlayers();
    _botFiller.Stop();
    // It would have the master pick a slot for a player who is about to choose one.
    if (OurGameInfo()) _handshake.Stop();
    // The slot is cleared here and in the record below, because OnGamePhasePlaying looks at both
    // and would take a slot left from the warm-up for a chosen one.
    network.SetPlayerProperties({{PlayerKey::Team, NoTeam}, {PlayerKey::CurrentTank, 0}});
    if (const PlayerGameInfoPtr ours = OurGameInfo()) {
        DestroyOwnTanks(*ours);
        ours->team = NoTeam;
        ours->useSavedTankParams = false;
        SyncGameInfo(ours);
    }
    if (network.IsMaster()) {
        // The loop runs over a copy, since RemoveGameInfo erases from playerGameInfos and would
        // invalidate the iterators.
        for (const auto records = playerGameInfos; const PlayerGameInfoPtr& info : records) {
            if (info->isBot) RemoveGameInfo(info->id);
        }
    }
    Dialogs::Close(ViewName::TankChooseScreen, true);
    Dialogs::Show(ViewName::SpawnDialog, DialogCreationOptions::NoShroud);
}

void DeathMatchGameMode::OnGamePhasePlaying() {
    _gameStartTime = Clock::Time();
    // The master's word may come before the spawn dialog here has run out and written the slot down.
    const PlayerGameInfoPtr ours = OurGameInfo();
    const int team = OurTeam() < 0 && ours ? ours->team : OurTeam();
    if (team >= 0) {
        SendTeamRPC(team);
    } else if (IsPlayerReady(Use<Network>().LocalPlayer().id)) {
        // Neither the property nor the record names a slot, though this player has reported ready,
        // so the request is made again.
        ReSendReady();
    }
}

void DeathMatchGameMode::OnGamePhaseEnd(int param, GameEndTypes endType) {
    // A negative param names no winner, so nobody has won. Otherwise the win goes to everyone
    // whose slot is not an enemy of the winning one, which can be more than one player.
    winnerState = param >= 0 && !Sides::AreEnemies(param, OurTeam());
    AnalyticState::GameAnalyticState& battle = AnalyticState::Game();
    battle.battleDuration = RoundToInt(Clock::Time() - _gameStartTime);
    battle.victory = winnerState;
    battle.gameEndType = endType;
    // The result and the figures are written before the delay starts, so they are complete when
    // ShowGameResult goes out.
    Run(ShowGameResultWithDelay());
}

Routine DeathMatchGameMode::ShowGameResultWithDelay() {
    co_await Seconds(ResultDelay);
    dispatch(NotificationType::ShowGameResult);
}

}  // namespace Quorval
