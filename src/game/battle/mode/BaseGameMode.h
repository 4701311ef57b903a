#pragma once

#include <map>

#include "game/battle/mode/PlayerGameInfo.h"
#include "game/battle/mode/SpawnPoints.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class IGameService;
class IPlayerDataService;
class ITutorialService;
class IZandorMultiplayerService;
class TankDamageHandler;
struct TutorialSettings;

/// A tank that the local player drove in this match.
struct SpawnedTank {
    std::string tankName;
    int tankLevel = 0;
};

/// The rules of a match, running on every client. This base keeps the records of the players and bots in step, and
/// knows the tanks on the field.
class BaseGameMode : public DINetBehaviour {
public:
    static constexpr int NoTeam = -1;
    static constexpr int AnyTeam = -1;
    static constexpr int DefaultGameModeState = -1;

    void Describe(Fields& fields) override;

    /// The local player's spawn slot.
    static int OurTeam();
    static void SetOurTeam(int team);

    // The tanks

    /// In the order in which they came onto the field; a wreck is listed until it is removed.
    std::vector<IBattleTank*> Tanks() const;
    std::vector<TankDamageHandler*> DamageHandlers() const;
    /// Null while the local player has no tank.
    IBattleTank* OurTank() const { return _ourTank.Get(); }
    TankDamageHandler* OurPlayerDamageHandler() const;

    /// A tank calls these with its root object, on every client, as it starts and as it is removed.
    virtual void RegisterDamageHandler(Object& tankObject);
    virtual void UnRegisterDamageHandler(Object& tankObject);
    /// A tank that died on this client while another client owned it, and that this client has come to own before
    /// its owner of the time dealt with the death.
    virtual void InheritDeath(Object& /*tankObject*/) {}

    // The records. A lookup that fails gives null.

    PlayerGameInfoPtr GetGameInfoById(int id) const;
    PlayerGameInfoPtr GetGameInfoByBackendId(std::string_view backendId) const;
    PlayerGameInfoPtr OurGameInfo() const;
    /// The record's spawn index; -1 without one.
    int GetPlayerIndexInGameInfo(int id) const;
    /// It has lives left, and is a bot or a player who is still in the room.
    static bool IsPlayerPresent(const PlayerGameInfoPtr& info);
    /// Those present in a slot; for `AnyTeam`, all records, present or not.
    int GetTeamMemberCount(int team) const;
    int GetPlayerCountWithTeam() const;
    /// At least 1.
    int GetAliveCount() const;
    int GetBotCount(int team) const;
    /// Bots fill the match up to this many tanks; by default, one to each spawn slot.
    virtual int FieldSize() const { return rootSpawnPoints ? rootSpawnPoints->Self().ChildCount() : 0; }

    /// Sends the record to one player, or to all the others, and announces the change here.
    void SyncGameInfo(PlayerGameInfoPtr info, Recipient recipient = Target::Others);

    // For the master only.

    void AddPlayerGameInfo(const Net::Player& player, int team, int spawnIndex);
    /// Gives the bot's id.
    int AddBotGameInfo(std::string botName, int team, int spawnIndex);
    /// Its tanks go with it.
    void RemoveGameInfo(int id);
    /// Frees the slot of a bot or of a player who left, and gives its spawn index.
    std::optional<int> RemoveUnActivePlayer();

    /// A player's arena is running. Only the first report of each counts.
    void PlayerReady(int ownerId);
    /// Asks the master for a slot again.
    virtual void ReSendReady() {}
    void SendKillSeriesMessage(int killCount);

    /// A value for each side, which the master shares with the others.
    int GetGameModeState(int side) const;
    void SetGameModeState(int side, int value);

    /// In the order in which they were added. Those who are out stay listed.
    std::vector<PlayerGameInfoPtr> playerGameInfos;
    std::vector<SpawnedTank> spawnedTanks;
    Ref<SpawnPoints> rootSpawnPoints;
    /// The match is over, and the local player won it.
    bool winnerState = false;

protected:
    void onAppInitialized() override { Init(); }
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnPlayerPropertiesChanged(const Net::Player& player, const Net::Properties& changes) override;

    virtual void Init();
    virtual void OnPlayerReady(int /*ownerId*/) {}
    /// Another client's copy of a record that this client knew has brought it a death.
    virtual void OnDeathReported() {}
    bool IsPlayerReady(int ownerId) const;
    /// Those of the record's tanks that this client runs.
    static void DestroyOwnTanks(const PlayerGameInfo& info);

    Inject<IGameService> _gameService{this};
    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<TutorialSettings> _tutorialSettings{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};

private:
    void RequestGameModeStatesRPC(const Net::Player& sender);
    void SyncGameInfoRPC(Net::Array values, const Net::Player& sender);
    void RemoveGameInfoRPC(int id);
    void SendKillSeriesMessageRPC(int ownerId, int killCount, const Net::Player& sender);

    void AnnounceChange(const PlayerGameInfoPtr& info);
    int CountPresent(const std::function<bool(const PlayerGameInfo&)>& matches) const;

    std::map<int, int> gameModeState;
    std::vector<int> playerReadyOwnerIds;
    std::vector<Ref<IBattleTank>> _damageHandlers;
    Ref<IBattleTank> _ourTank;
};

}  // namespace Quorval
