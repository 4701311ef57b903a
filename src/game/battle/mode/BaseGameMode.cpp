/*
 * Holds this client's list of match records, one for a player or a bot, and keeps it in step with
 * the lists of the other clients. A changed record leaves through SyncGameInfo; the receiving end
 * weighs who sent it, then adds it, merges it or takes over its counts alone. Both ends finish in
 * AnnounceChange, which applies a pending change of id and notifies the listeners. Tanks enter and
 * leave a separate list of their own, and records refer to them by view id. The values for each
 * side come from the master, and a client that joins asks for them in Init.
 */
#include "game/battle/mode/BaseGameMode.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/Sides.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/utility/URandom.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"

#include <optional>

namespace Quorval {
namespace {

constexpr int MostLives = 10;

// A missing property gives 1, a 0 is raised to 1 and a 50 is cut to 10. At least one life also
// means that the tutorial's list of levels in AddBotGameInfo has an entry.
int LivesOf(const Net::Player& player) {
    return std::clamp(player.properties.Get<int>(PlayerKey::LifeCount, 1), 1, MostLives);
}

/// Takes over a received copy of the record, which may be older than this one.
void Merge(PlayerGameInfo& info, const Net::Array& values) {
    // Deserialize writes over the record in place, so the old state has to be copied first. If
    // this client lists two tank ids and the received copy only one, the two are kept. Counts are
    // protected only from Playing on; before that, the received ones stand even if they are lower.
    const PlayerGameInfo before = info;
    info.Deserialize(values);
    if (info.netViewTankIds.size() < before.netViewTankIds.size()) info.netViewTankIds = before.netViewTankIds;
    if (GameController::CurrentPhase() >= GamePhase::Playing) info.RaiseCountsTo(before);
}

}  // namespace

void BaseGameMode::Describe(Fields& fields) {
    fields.Required("rootSpawnPoints", rootSpawnPoints);
}

void BaseGameMode::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("RequestGameModeStatesRPC", &BaseGameMode::RequestGameModeStatesRPC, RpcRule::ToMaster);
    rpcs.Add("SetGameModeStateRPC", &BaseGameMode::SetGameModeState, RpcRule::FromMaster);
    // This call and the kill series carry no rule, since clients other than the master send them
    // too; their handlers check the sender themselves.
    rpcs.Add("SyncGameInfoRPC", &BaseGameMode::SyncGameInfoRPC);
    rpcs.Add("RemoveGameInfoRPC", &BaseGameMode::RemoveGameInfoRPC, RpcRule::FromMaster);
    rpcs.Add("SendKillSeriesMessageRPC", &BaseGameMode::SendKillSeriesMessageRPC);
}

void BaseGameMode::Init() {
    if (!Use<Network>().IsMaster()) Rpc(&BaseGameMode::RequestGameModeStatesRPC, Target::Master);
}

int BaseGameMode::OurTeam() {
    return Use<Network>().LocalPlayer().properties.Get<int>(PlayerKey::Team, NoTeam);
}

void BaseGameMode::SetOurTeam(int team) {
    Use<Network>().SetPlayerProperties({{PlayerKey::Team, team}});
}

void BaseGameMode::OnPlayerPropertiesChanged(const Net::Player& player, const Net::Properties& changes) {
    if (player.id == Use<Network>().LocalPlayer().id && changes.Has(PlayerKey::Team))
        dispatch(NotificationType::PlayerGameInfoUpdate);
}

std::vector<IBattleTank*> BaseGameMode::Tanks() const {
    std::vector<IBattleTank*> tanks;
    for (const Ref<IBattleTank>& tank : _damageHandlers) {
        if (tank) tanks.push_back(tank.Get());
    }
    return tanks;
}

std::vector<TankDamageHandler*> BaseGameMode::DamageHandlers() const {
    std::vector<TankDamageHandler*> handlers;
    for (IBattleTank* tank : Tanks()) handlers.push_back(&tank->DamageHandler());
    return handlers;
}

TankDamageHandler* BaseGameMode::OurPlayerDamageHandler() const {
    return _ourTank ? &_ourTank->DamageHandler() : nullptr;
}

void BaseGameMode::RegisterDamageHandler(Object& tankObject) {
    IBattleTank* tank = tankObject.Get<IBattleTank>();
    if (!tank) return;
    _damageHandlers.emplace_back(tank);
    // A bot that this client runs is controlled here as well, so only the test for bots keeps it
    // from being taken for the local player's tank.
    if (tank->IsControlledHere() && !tank->IsBot()) _ourTank = tank;
}

void BaseGameMode::UnRegisterDamageHandler(Object& tankObject) {
    const IBattleTank* tank = tankObject.Get<IBattleTank>();
    std::erase(_damageHandlers, tank);
    if (_ourTank == tank) _ourTank = nullptr;
}

// Removal of a record reaches every client, and each destroys just the tanks that it controls
// itself. An id whose tank cannot be found is passed over.
void BaseGameMode::DestroyOwnTanks(const PlayerGameInfo& info) {
    for (const int viewId : info.netViewTankIds) {
        const IBattleTank* tank = IBattleTank::FindByView(viewId);
        if (tank && tank->IsControlledHere()) Use<Network>().Destroy(tank->TankObject());
    }
}

PlayerGameInfoPtr BaseGameMode::GetGameInfoById(int id) const {
    const auto found = std::ranges::find(playerGameInfos, id, &PlayerGameInfo::id);
    return found == playerGameInfos.end() ? nullptr : *found;
}

PlayerGameInfoPtr BaseGameMode::GetGameInfoByBackendId(std::string_view backendId) const {
    const auto found = std::ranges::find(playerGameInfos, backendId, &PlayerGameInfo::backendId);
    // AddBotGameInfo sets no backend id, so a search for an empty one could otherwise hand back a
    // bot.
    return backendId.empty() || found == playerGameInfos.end() ? nullptr : *found;
}

PlayerGameInfoPtr BaseGameMode::OurGameInfo() const {
    return GetGameInfoById(Use<Network>().LocalPlayer().id);
}

int BaseGameMode::GetPlayerIndexInGameInfo(int id) const {
    const PlayerGameInfoPtr info = GetGameInfoById(id);
    return info ? info->spawnIndex : -1;
}

bool BaseGameMode::IsPlayerPresent(const PlayerGameInfoPtr& info) {
    // A bot has no entry among the room's players, so FindPlayer is asked only about people.
    return info && info->HasLivesLeft() && (info->isBot || Use<Network>().FindPlayer(info->id));
}

int BaseGameMode::CountPresent(const std::function<bool(const PlayerGameInfo&)>& matches) const {
    return static_cast<int>(std::ranges::count_if(
        playerGameInfos, [&](const auto& info) { return IsPlayerPresent(info) && matches(*info); }));
}

int BaseGameMode::GetTeamMemberCount(int team) const {
    if (team < 0) return static_cast<int>(playerGameInfos.size());
    return CountPresent([team](const auto& info) { return info.team == team; });
}

int BaseGameMode::GetPlayerCountWithTeam() const {
    return CountPresent([](const auto& info) { return info.team >= 0; });
}

int BaseGameMode::GetAliveCount() const {
    return std::max(1, CountPresent([](const auto&) { return true; }));
}

int BaseGameMode::GetBotCount(int team) const {
    return CountPresent([team](const auto& info) { return info.isBot && (team < 0 || info.team == team); });
}

void BaseGameMode::AddPlayerGameInfo(const Net::Player& player, int team, int spawnIndex) {
    // The record has to be in the list before SyncGameInfo is called, which ignores records that
    // are not listed.
    const auto info = playerGameInfos.emplace_back(std::make_shared<PlayerGameInfo>());
    info->id = player.id;
    info->name = player.nickName;
    info->team = team;
    info->spawnIndex = spawnIndex;
    info->lifeCount = LivesOf(player);
    info->backendId = player.properties.Get<std::string>(PlayerKey::BackendId);
    for (const int idTankUpgrade : player.properties.Get<std::vector<int>>(PlayerKey::Tanks))
        info->playerTankInfos.push_back({idTankUpgrade});
    SyncGameInfo(info);
}

int BaseGameMode::AddBotGameInfo(std::string botName, int team, int spawnIndex) {
    const auto info = std::make_shared<PlayerGameInfo>();
    // The new id ends up one below the lowest in use, so it cannot clash with a listed record: if
    // -2 is the lowest, the bot gets -3.
    for (const PlayerGameInfoPtr& other : playerGameInfos) info->id = std::min(info->id, other->id);
    --info->id;
    info->name = std::move(botName);
    info->team = team;
    info->spawnIndex = spawnIndex;
    info->isBot = true;
    info->lifeCount = LivesOf(Use<Network>().LocalPlayer());

    // One level for each life: the tutorial repeats its fixed level, while other matches ask the
    // service for as many levels as there are lives.
    const std::vector<int> levels = _tutorialService->IsTutorialRun
                                        ? std::vector<int>(info->lifeCount, _tutorialSettings->idTankUpgradeEnemyBot)
                                        : _zandorMultiplayerService->GetBotUpgradeLevels(info->lifeCount);
    const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordById(_playerDataService->Rank());
    int epicCount = rank ? rank->maxEpicCount : 0;
    std::vector<int> taken;
    for (const int level : levels)
        info->playerTankInfos.push_back(
            {_zandorMultiplayerService->GetRandomBotIdTankUpgrade(taken, epicCount, false, level)});
    // The bot starts in the first tank of its list, so the list must not be empty here.
    info->idTankUpgradeCurrent = info->playerTankInfos.front().idTankUpgrade;

    playerGameInfos.push_back(info);
    SyncGameInfo(info);
    return info->id;
}

void BaseGameMode::SyncGameInfo(PlayerGameInfoPtr info, Recipient recipient) {
    // A tank may still hold the record of a bot that was removed, and sending that would bring it back.
    if (std::ranges::find(playerGameInfos, info) == playerGameInfos.end()) return;
    // The record is serialized before AnnounceChange clears newId. The receiver needs the old id
    // to find its own copy and newId to rename it.
    Rpc(&BaseGameMode::SyncGameInfoRPC, recipient, info->Serialize());
    AnnounceChange(info);
}

// What a sender may change depends on who it is. The master may add, rename and rewrite any
// record, a player may update the record under its own id, and others can only raise counts other
// than deaths. A record that is unreadable, or that is unknown here and does not come from the
// master, is dropped with a warning.
void BaseGameMode::SyncGameInfoRPC(Net::Array values, const Net::Player& sender) {
    PlayerGameInfo received;
    const bool fromMaster = Use<Network>().SpeaksAsMaster(sender.id);
    const bool isRead = received.Deserialize(values);
    PlayerGameInfoPtr info = GetGameInfoById(received.id);
    // Only the master adds a record or gives one to another player.
    if (!isRead || (!fromMaster && (!info || received.newId != 0))) {
        return Log::Warning("A match record from player {} is dropped", sender.id);
    }
    // Read before the merge, because info points at the live record that the merge changes. It
    // stays empty for a record that is new here, so deaths that arrive with it do not set off
    // OnDeathReported; a known record that goes from 1 to 2 deaths does.
    const std::optional<int> deathsBefore = info ? std::optional(info->deathCount) : std::nullopt;
    if (!info) {
        info = playerGameInfos.emplace_back(std::make_shared<PlayerGameInfo>(std::move(received)));
    } else if (fromMaster || sender.id == info->id) {
        Merge(*info, values);
    } else {
        // All that anyone else has to tell about a record is a kill or an assist.
        received.deathCount = 0;
        info->RaiseCountsTo(received);
    }
    AnnounceChange(info);
    if (deathsBefore && info->deathCount > *deathsBefore) OnDeathReported();
}

void BaseGameMode::AnnounceChange(const PlayerGameInfoPtr& info) {
    // Taking over newId also resets it to 0, so the change of id happens once. A later update from
    // the record's own player then carries 0, without which SyncGameInfoRPC would drop it.
    if (info->newId != 0) info->id = std::exchange(info->newId, 0);
    dispatch(NotificationType::PlayerGameInfoUpdate, info);
}

void BaseGameMode::RemoveGameInfo(int id) {
    RemoveGameInfoRPC(id);
    Rpc(&BaseGameMode::RemoveGameInfoRPC, Target::Others, id);
}

void BaseGameMode::RemoveGameInfoRPC(int id) {
    // The pointer held here keeps the record alive after it is erased, as DestroyOwnTanks still
    // reads its tank ids. Erasing comes first, so that a tank which syncs its record while it is
    // being destroyed cannot send it out again. The loop goes on until no record with this id is
    // left.
    while (const PlayerGameInfoPtr info = GetGameInfoById(id)) {
        std::erase(playerGameInfos, info);
        DestroyOwnTanks(*info);
    }
}

std::optional<int> BaseGameMode::RemoveUnActivePlayer() {
    std::vector<PlayerGameInfoPtr> candidates;
    for (const PlayerGameInfoPtr& info : playerGameInfos) {
        // A bot is no player of the room either, which makes it twice as likely to go.
        if (info->isBot) candidates.push_back(info);
        if (!Use<Network>().FindPlayer(info->id)) candidates.push_back(info);
    }
    if (candidates.empty()) return std::nullopt;

    const auto botsOn = [this](int side) {
        return CountPresent([side](const auto& info) { return info.isBot && Sides::Of(info.team) == side; });
    };
    // With three bots on side 0 and one on side 1 the lead is 2, and the first candidate on side 0
    // goes, be it a bot or a player who left. With equal numbers the lead is 0, nothing matches,
    // and the choice is random.
    const int lead = botsOn(0) - botsOn(1);
    const auto crowded = std::ranges::find_if(
        candidates, [lead](const auto& info) { return lead != 0 && Sides::Of(info->team) == (lead > 0 ? 0 : 1); });
    const PlayerGameInfoPtr chosen = crowded != candidates.end() ? *crowded : URandom::gameplay().Pick(candidates);
    RemoveGameInfo(chosen->id);
    // The record is off the list by now, but chosen still holds it, so its spawn index can be
    // read.
    return chosen->spawnIndex;
}

bool BaseGameMode::IsPlayerReady(int ownerId) const {
    return std::ranges::count(playerReadyOwnerIds, ownerId) > 0;
}

void BaseGameMode::PlayerReady(int ownerId) {
    if (IsPlayerReady(ownerId)) return;
    playerReadyOwnerIds.push_back(ownerId);
    OnPlayerReady(ownerId);
}

void BaseGameMode::SendKillSeriesMessage(int killCount) {
    // The message goes to this client as well, so the local notification comes from the RPC like
    // everyone else's.
    Rpc(&BaseGameMode::SendKillSeriesMessageRPC, Target::All, Use<Network>().LocalPlayer().id, killCount);
}

void BaseGameMode::SendKillSeriesMessageRPC(int ownerId, int killCount, const Net::Player& sender) {
    // A client can announce only its own series: the id in the message must be that of its sender.
    if (ownerId == sender.id && killCount > 0) dispatch(NotificationType::KillSeriesMessage, ownerId, killCount);
}

int BaseGameMode::GetGameModeState(int side) const {
    const auto found = gameModeState.find(side);
    return found == gameModeState.end() ? DefaultGameModeState : found->second;
}

// This is both the local setter and the handler of its own RPC. A receiver is not the master, so
// it stores the value without passing it on. Called on any other client, it changes that client's
// copy alone.
void BaseGameMode::SetGameModeState(int side, int value) {
    gameModeState[side] = value;
    if (Use<Network>().IsMaster()) Rpc(&BaseGameMode::SetGameModeState, Target::Others, side, value);
}

void BaseGameMode::RequestGameModeStatesRPC(const Net::Player& sender) {
    // Only sides with a stored value are sent, one call for each. The rest read as
    // DefaultGameModeState on both ends.
    for (const auto& [side, value] : gameModeState) Rpc(&BaseGameMode::SetGameModeState, sender, side, value);
}

}  // namespace Quorval
