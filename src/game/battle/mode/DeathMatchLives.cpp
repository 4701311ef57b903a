#include "engine/core/Clock.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/mode/DeathMatchGameMode.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/utility/URandom.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/multiplayer/PropertyKeys.h"

namespace Quorval {
namespace {

constexpr float PlayerRespawnDelay = 2;
constexpr float ShortestBotRespawn = 5;
constexpr float LongestBotRespawn = 8;
/// Long enough for the records to have gone round.
constexpr float EndCheckDelay = 1;
/// Seconds into the battle after which bots that have not come are no longer waited for.
constexpr float LongestWaitForBots = 20;

bool IsPlaying() {
    return GameController::CurrentPhase() == GamePhase::Playing;
}

bool MayRespawn() {
    return IsPlaying() || GameController::CurrentPhase() == GamePhase::TestPlaying;
}

}  // namespace

void DeathMatchGameMode::RegisterDamageHandler(Object& tankObject) {
    BaseGameMode::RegisterDamageHandler(tankObject);
    const IBattleTank* tank = tankObject.Get<IBattleTank>();
    if (const auto info = tank ? GetGameInfoById(tank->PlayerGameInfoId()) : nullptr)
        _deathsAtSpawn[info->id] = info->deathCount;
}

void DeathMatchGameMode::UnRegisterDamageHandler(Object& tankObject) {
    const IBattleTank* tank = tankObject.Get<IBattleTank>();
    if (!tank || std::ranges::count(Tanks(), tank) == 0) return;
    const bool isOurs = tank == OurTank();
    BaseGameMode::UnRegisterDamageHandler(tankObject);
    // The whole arena is going.
    if (!IsRunning() || Self().IsBeingDestroyed()) return;

    if (!isOurs) ++AnalyticState::Game().kills;
    const std::optional<int> swap = tank->SwapTarget();
    // Another client is swapping it, and sees to the rest.
    if (swap == 0) return;
    if (swap) SaveTankParamsForReinit(*tank, *swap);

    if (isOurs) {
        Run(ReInitPlayer());
    } else if (const auto info = GetGameInfoById(tank->PlayerGameInfoId()); info && tank->IsBot()) {
        Run(ReInitBot(info));
    }
    if (!swap) Run(CheckEndGameByKillsWithDelay());
}

/// A bot's death is the master's to count, and the one who saw it may become master only after it has gone.
void DeathMatchGameMode::InheritDeath(Object& tankObject) {
    const IBattleTank* tank = tankObject.Get<IBattleTank>();
    const auto info = tank && tank->IsBot() ? GetGameInfoById(tank->PlayerGameInfoId()) : nullptr;
    if (info && IsRunning()) Run(ReInitBotOnceGone(info));
}

Routine DeathMatchGameMode::ReInitBotOnceGone(PlayerGameInfoPtr info) {
    co_await Until([&] { return !info->CurrentTank(); });
    co_await ReInitBot(info);
}

void DeathMatchGameMode::SaveTankParamsForReinit(const IBattleTank& tank, int idTankUpgradeForReinit) {
    const PlayerGameInfoPtr info = GetGameInfoById(tank.PlayerGameInfoId());
    if (!info) return;
    info->idTankUpgradeForReinit = idTankUpgradeForReinit;
    info->useSavedTankParams = true;
    info->savedPosition = tank.TankObject().Position() + Axis::Up * 0.1f;
    info->savedRotation = tank.TankObject().Rotation();
    info->savedTowerX = tank.TurretPose().x;
    info->savedTowerY = tank.TurretPose().y;
}

/// Gives whether the record may have another tank.
bool DeathMatchGameMode::CountDeath(const PlayerGameInfoPtr& info) {
    info->AddDeath();
    if (!info->HasAnyAliveTank()) info->deathCount = std::max(info->deathCount, info->lifeCount);
    SyncGameInfo(info);
    CheckEndGameByKills();
    return info->HasLivesLeft();
}

Routine DeathMatchGameMode::ReInitPlayer() {
    const GamePhase phaseOfDeath = GameController::CurrentPhase();
    co_await NextFrame();
    const PlayerGameInfoPtr ours = OurGameInfo();
    if (!ours || !MayRespawn() || GameController::CurrentPhase() != phaseOfDeath) co_return;
    const bool isSwap = ours->useSavedTankParams;
    if (!isSwap) {
        // Out of lives: the player watches the allies play on until the result comes.
        if (IsPlaying() && !CountDeath(ours)) co_return dispatch(NotificationType::SpectatorMode);
        co_await Seconds(PlayerRespawnDelay);
    }
    // The start of the battle brings a tank of its own accord.
    if (GameController::CurrentPhase() != phaseOfDeath) co_return;
    if (OurTeam() < 0) co_return ReSendReady();
    if (OurPlayerDamageHandler()) co_return;

    // Cleared for a frame first, so that the wait for the tank sees the choice come, even when it is the same tank.
    Use<Network>().SetPlayerProperties({{PlayerKey::CurrentTank, 0}});
    co_await NextFrame();
    const int next = isSwap ? ours->idTankUpgradeForReinit : UserDBManager::user().Current().idTankUpgradeStorageSlot00;
    Use<Network>().SetPlayerProperties({{PlayerKey::CurrentTank, next}});
    co_await WaitForPlayerTank();
}

/// Runs on every client, so that a master who goes before it has dealt with the loss leaves nothing undone.
Routine DeathMatchGameMode::ReInitBot(PlayerGameInfoPtr info) {
    const std::size_t tanksSoFar = info->netViewTankIds.size();
    const int deathsBefore = _deathsAtSpawn[info->id];
    const auto isStillDue = [&] {
        return MayRespawn() && GetGameInfoById(info->id) == info && info->HasLivesLeft() &&
               info->netViewTankIds.size() == tanksSoFar && !info->CurrentTank();
    };
    const auto isDecided = [&] { return !isStillDue() || Use<Network>().IsMaster(); };

    co_await NextFrame();
    if (!info->useSavedTankParams) {
        co_await Until(isDecided);
        if (!isStillDue()) co_return;
        if (IsPlaying() && info->deathCount == deathsBefore) {
            GetIdTankUpgrade(info);
            if (!CountDeath(info)) co_return;
        }
        co_await Seconds(URandom::gameplay().Range(ShortestBotRespawn, LongestBotRespawn));
    }
    co_await Until(isDecided);
    if (isStillDue() && !InstantinateBot(info->team, info->id)) RemoveGameInfo(info->id);
}

Routine DeathMatchGameMode::CheckEndGameByKillsWithDelay() {
    co_await Seconds(EndCheckDelay);
    if (IsPlaying()) CheckEndGameByKills();
}

/// The bots of the warm-up are gone, and those of the battle are yet to come.
bool DeathMatchGameMode::IsWaitingForBots() const {
    return GetTeamMemberCount(AnyTeam) < FieldSize() && Clock::Time() - _gameStartTime < LongestWaitForBots;
}

void DeathMatchGameMode::CheckEndGameByKills() {
    const PlayerGameInfoPtr ours = OurGameInfo();
    if (!ours) return;
    // Allies stand in the way as well: once the other side is out, a match of two sides is left to its score.
    const auto standsInTheWay = [&](const PlayerGameInfoPtr& info) { return info != ours && IsPlayerPresent(info); };
    if (!ours->HasLivesLeft()) {
        Run(EndGameWithDelay(GameController::NoWinner));
    } else if (IsWaitingForBots()) {
        Run(CheckEndGameByKillsWithDelay());
    } else if (std::ranges::none_of(playerGameInfos, standsInTheWay)) {
        Run(EndGameWithDelay(ours->team));
    }
}

Routine DeathMatchGameMode::EndGameWithDelay(int winnerTeam) {
    co_await Seconds(_gameSettings->battleRoyaleSettings.delayBeaforeGameEnd);
    _gameService->GetGameController()->SetGamePhase(GamePhase::GameEnd, winnerTeam, GameEndTypes::Kills, true);
}

/// The check after a tank's removal leaves the records a second to come, which on a slow link may not be enough: a
/// death that comes later must still end the match.
void DeathMatchGameMode::OnDeathReported() {
    if (IsPlaying()) CheckEndGameByKills();
}

void DeathMatchGameMode::OnPlayerLeft(const Net::Player&) {
    if (IsPlaying()) CheckEndGameByKills();
}

Routine DeathMatchGameMode::WaitForFullRoom() {
    do {
        co_await Seconds(EndCheckDelay);
    } while (GetTeamMemberCount(AnyTeam) < SlotCount());
    co_await CheckEndGameByKillsWithDelay();
}

void DeathMatchGameMode::OnPlayerScoreUpdate(std::vector<int> scores) {
    if (_stopScoreTracker || !Use<Network>().IsMaster() || scores.size() != Sides::Count) return;
    const int leader = scores[0] > scores[1] ? 0 : 1;
    if (scores[0] == scores[1] || scores[leader] < _gameSettings->PointCaptureSettings.winScore) return;
    _stopScoreTracker = true;
    _gameService->GetGameController()->SetGamePhase(GamePhase::GameEnd, leader, GameEndTypes::Scores);
}

}  // namespace Quorval
