/*
 * Gets the local player a slot and lets the master decide who holds which. Each client repeats a
 * ready call until it has a team. The master answers from SendReadyRPC, using a returning player's
 * record or a fresh seat, and sends the other records to the newcomer. SendTeamRPC then takes the
 * answer and starts the tank choice and the watch for a full room. In the TeamChosing phase,
 * players instead ask for a particular slot through TryGetTeamRPC, and GetTeam carries the reply.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/battle/GameController.h"
#include "game/battle/Sides.h"
#include "game/battle/mode/DeathMatchGameMode.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/utility/URandom.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

constexpr float HandshakeInterval = 5;

}  // namespace

void DeathMatchGameMode::OnPlayerReady(int ownerId) {
    if (ownerId != Use<Network>().LocalPlayer().id) return;
    // Started on every client for its own player. StartBotFiller checks for the master each time,
    // so a client that becomes master while this routine still runs can fill the field.
    Run(SpawnFirstBots());
    ReSendReady();
}

void DeathMatchGameMode::ReSendReady() {
    // Stopping the old loop first leaves one handshake running, however often this is called.
    _handshake.Stop();
    _handshake = Run(SendReady());
}

Routine DeathMatchGameMode::SendReady() {
    co_await Until([] { return Use<Network>().IsQueueRunning(); });
    // Two frames pass after the queue starts running before the first look at OurTeam.
    co_await NextFrame();
    co_await NextFrame();
    // A refusal leaves the team negative, so the loop asks again every 5 seconds until a slot
    // comes or the game ends.
    while (OurTeam() < 0 && GameController::CurrentPhase() != GamePhase::GameEnd) {
        Rpc(&DeathMatchGameMode::SendReadyRPC, Target::Master);
        // The flag is set on the first pass and stays set, so repeats and later handshakes do not
        // start another watch.
        if (!std::exchange(_hasAskedForSlot, true)) Run(AwaitMastersAnswer());
        co_await Seconds(HandshakeInterval);
    }
}

/// Strangers may make a room that a search finds and never play in it: its master then answers nobody, and the
/// watchdog would give its place to the twentieth of a room of twenty only after a minute. The game alone can tell,
/// since strangers may look to the hub as alive as they like.
Routine DeathMatchGameMode::AwaitMastersAnswer() {
    const double asked = Clock::RealTime();
    co_await RealSeconds(MasterAnswerPatience);
    Network& network = Use<Network>();
    _hasBeenMaster |= network.IsMaster();
    // Staying put needs just one of these: an answer, even a refusal, having been master, having
    // left the room, or the game being over.
    if (_hasHadAnswer || _hasBeenMaster || !network.InRoom() || GameController::CurrentPhase() == GamePhase::GameEnd)
        co_return;
    Log::Warning("The master of room {} has not answered in {:.1f} s; playing in a room of our own",
                 network.CurrentRoom().name, Clock::RealTime() - asked);
    Dialogs::Show(ViewName::LoadingScreen,
                  DialogCreationOptions::DisplayWithoutAnimation | DialogCreationOptions::NoShroud);
    _zandorMultiplayerService->MoveToRoomOfOwn();
}

/// Anyone can claim any account, so a record is never taken from a player who is still here.
PlayerGameInfoPtr DeathMatchGameMode::FindReturningPlayer(const Net::Player& player) const {
    // The network id is tried first; the account lookup serves those who come back under a new id.
    if (PlayerGameInfoPtr own = GetGameInfoById(player.id)) return own;
    const PlayerGameInfoPtr info = GetGameInfoByBackendId(player.properties.Get<std::string>(PlayerKey::BackendId));
    return info && !Use<Network>().FindPlayer(info->id) ? info : nullptr;
}

void DeathMatchGameMode::SendReadyRPC(const Net::Player& sender) {
    // A repeated call from someone whose team is already known changes nothing.
    if (sender.properties.Get<int>(PlayerKey::Team, NoTeam) >= 0) return;
    // A copy, so the id and properties stay the same through all the steps below.
    const Net::Player player = sender;
    const PlayerGameInfoPtr returning = FindReturningPlayer(player);
    Seat seat;
    if (returning) {
        // Renumbered first, so that freeing a slot cannot take it for the record of someone who left.
        if (returning->id != player.id) returning->newId = player.id;
        SyncGameInfo(returning);
        if (returning->team < 0) {
            returning->team = GenerateTeam(true).team;
            SyncGameInfo(returning);
        }
        seat = {returning->team, returning->spawnIndex};
    } else {
        // A new player's record is added only after the loop below, so that loop sends just the
        // records that were there before.
        seat = GenerateTeam(true);
    }
    Log::Info("Player team = {}", seat.team);
    Rpc(&DeathMatchGameMode::SendTeamRPC, player, seat.team);
    // The sender has been told of the refusal by now; closing the room keeps more players from
    // coming to the same answer.
    if (seat.team < 0) return _zandorMultiplayerService->CloseCurrentRoomForOtherPlayers();

    Network& network = Use<Network>();
    // The loop walks a copy of the list, so a change to the list on the way cannot break the
    // iteration.
    for (const auto records = playerGameInfos; const PlayerGameInfoPtr& info : records) {
        if (info != returning && player.id != network.LocalPlayer().id) SyncGameInfo(info, player);
    }
    if (!returning) AddPlayerGameInfo(player, seat.team, seat.spawnIndex);
    // While there are bots the room stays open, even with the member count at the maximum.
    if (GetTeamMemberCount(AnyTeam) >= network.CurrentRoom().maxPlayers && GetBotCount(AnyTeam) == 0)
        _zandorMultiplayerService->CloseCurrentRoomForOtherPlayers();
}

DeathMatchGameMode::Seat DeathMatchGameMode::GenerateTeam(bool isPlayer) {
    if (isPlayer && _tutorialService->IsTutorialRun) return {TutorialTeam};
    // A bot takes only a slot that is already free. A player who finds none may have an inactive
    // player's record removed and takes over its spawn index.
    if (const int team = FindFreeTeam(); team >= 0 || !isPlayer) return {team};
    const int spawnIndex = RemoveUnActivePlayer().value_or(-1);
    return {FindFreeTeam(), spawnIndex};
}

int DeathMatchGameMode::FindFreeTeam() const {
    const auto strengthOfSide = [this](int team) {
        return std::ranges::count_if(playerGameInfos, [team](const PlayerGameInfoPtr& info) {
            return IsPlayerPresent(info) && !Sides::AreEnemies(info->team, team);
        });
    };
    // The map is sorted by strength, so its first entry holds the weakest choices. If slots 4 and
    // 6 have strength 3 and slot 5 has 2, slot 5 is picked; equals are drawn at random.
    std::map<std::ptrdiff_t, std::vector<int>> freeByStrength;
    for (int team = 0; team < SlotCount(); ++team) {
        // Any record holds its slot, even when its player is no longer present.
        if (std::ranges::count(playerGameInfos, team, &PlayerGameInfo::team) == 0)
            freeByStrength[strengthOfSide(team)].push_back(team);
    }
    return freeByStrength.empty() ? NoTeam : URandom::gameplay().Pick(freeByStrength.begin()->second);
}

void DeathMatchGameMode::SendTeamRPC(int team) {
    const GamePhase phase = GameController::CurrentPhase();
    // NoTeam passes as a valid reply, so a refusal also counts as an answer from the master.
    const bool isSlot = team >= NoTeam && (team < SlotCount() || team == TutorialTeam);
    if (!isSlot || phase == GamePhase::GameEnd) return;
    _hasHadAnswer = true;
    if (phase != GamePhase::TeamChosing) SetOurTeam(team);
    ChooseYourTankRPC();
    // Answers can repeat, so a watcher that is still running is not doubled.
    if (!_fullRoomWatcher.IsRunning() && !_tutorialService->IsTutorialRun) _fullRoomWatcher = Run(WaitForFullRoom());
}

void DeathMatchGameMode::OnTryGetTeamFromMasterClient(std::optional<int> team) {
    if (!team) return dispatch(NotificationType::GetTeamFromMasterClient, NoTeam);
    Rpc(&DeathMatchGameMode::TryGetTeamRPC, Target::Master, *team);
}

void DeathMatchGameMode::TryGetTeamRPC(int team, const Net::Player& sender) {
    const bool isGranted = GameController::CurrentPhase() == GamePhase::TeamChosing && team >= 0 &&
                           team < SlotCount() && GetTeamMemberCount(team) == 0;
    if (isGranted) {
        // A grant goes to everyone, so each client moves the record; a refusal goes to the asker
        // alone.
        Rpc(&DeathMatchGameMode::GetTeam, Target::All, team, sender.id);
    } else {
        Rpc(&DeathMatchGameMode::GetTeam, sender, NoTeam, sender.id);
    }
}

void DeathMatchGameMode::GetTeam(int team, int playerId) {
    const PlayerGameInfoPtr info = GetGameInfoById(playerId);
    if (!info || team < NoTeam || team >= SlotCount()) return;
    // A refusal leaves the former team in place, and the owner still hears of it through the
    // notification below.
    if (team >= 0) info->team = team;
    if (info != OurGameInfo()) return;
    if (team >= 0) SyncGameInfo(info);
    dispatch(NotificationType::GetTeamFromMasterClient, team);
}

}  // namespace Quorval
