#pragma once

#include "game/battle/MatchTypes.h"
#include "game/battle/mode/BaseGameMode.h"

namespace Quorval {

class IAnalyticsService;
class IDBDataService;
class IOffersService;
struct GameSettings;
struct RandomNamesSettings;
struct TankRecord;
struct TankSpawnData;

/// The last-tank-standing battle, with a race for score on arenas that have capture points.
///
/// The master moves the match from warm-up to the choice of slots, grants the slots and fills the rest with bots. Each
/// client spawns its own player, counts that player's deaths, and decides for itself when its match is over.
class DeathMatchGameMode : public BaseGameMode {
public:
    static constexpr int TutorialTeam = 4;
    /// Real seconds that a game which joined a room gives the master to answer its first request for a slot, before
    /// it leaves for a room of its own. An honest master answered within 1.3 s, also over a link that delays by 150 ms
    /// and loses 5 %, and also where both load the arena at once or under the sanitizers; twice that, and a game
    /// caught by strangers who never answer still plays its own match, with bots, 9 s after its search ended there.
    static constexpr float MasterAnswerPatience = 2.5f;

    struct Seat {
        int team = NoTeam;
        int spawnIndex = 0;
    };

    void Describe(Fields& fields) override;
    void RegisterDamageHandler(Object& tankObject) override;
    void UnRegisterDamageHandler(Object& tankObject) override;
    void InheritDeath(Object& tankObject) override;
    void ReSendReady() override;

    /// For a player, a bot or someone who left gives way when no slot is free.
    Seat GenerateTeam(bool isPlayer);
    /// With two sides, one on the weaker.
    int FindFreeTeam() const;

    /// Puts the tank of a bot's record on the field and enters it in the record. Null except on the master, and for
    /// a tank that does not exist.
    Object* InstantinateBot(int team, int id);
    /// Whether nobody in the match has that name.
    bool CheckBotName(std::string_view botName) const;

    /// No tank stands there.
    bool IsCorrectPosition(Vec3 point) const;
    Vec3 GetFreeSpawnPosition(Vec3 checkPosition) const;
    static Vec3 GetPositionOnGround(Vec3 startPosition);

    /// Ends the local player's match if that is lost or won.
    void CheckEndGameByKills();

    bool canSpawnTutorialBots = false;

    int FieldSize() const override;

private:
    void Init() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnPlayerReady(int ownerId) override;
    void OnDeathReported() override;
    void OnMasterChanged(const Net::Player& newMaster) override;
    void OnPlayerLeft(const Net::Player& player) override;

    /// The slots of the match, which in a room of one seat are not the room's.
    int SlotCount() const;

    // Phases: DeathMatchGameMode.cpp
    void SetPhaseIfMaster(GamePhase phase);
    Routine OpenMatch();
    Routine WatchWarmUp();
    bool IsWarmUpOver() const;
    void OnSetGamePhase(GamePhase phase, int param, GameEndTypes endType);
    void OnGamePhaseTeamChosing();
    void OnGamePhasePlaying();
    void OnGamePhaseEnd(int param, GameEndTypes endType);
    Routine ShowGameResultWithDelay();

    // Slots: DeathMatchSlots.cpp
    Routine SendReady();
    Routine AwaitMastersAnswer();
    void SendReadyRPC(const Net::Player& sender);
    PlayerGameInfoPtr FindReturningPlayer(const Net::Player& player) const;
    void SendTeamRPC(int team);
    void OnTryGetTeamFromMasterClient(std::optional<int> team);
    void TryGetTeamRPC(int team, const Net::Player& sender);
    void GetTeam(int team, int playerId);

    // Spawning: DeathMatchSpawning.cpp
    void ChooseYourTankRPC();
    Routine ChooseTank();
    Routine WaitForPlayerTank();
    void InstantinatePlayerRPC();
    int GetIdTankUpgrade(const PlayerGameInfoPtr& info);
    Vec3 SpawnPosition(int team, int index) const;
    Object* CreateTank(const PlayerGameInfoPtr& info, const TankRecord& tank, TankSpawnData data);
    void ReportFirstSpawn(const TankRecord& tank, int idTankUpgrade);
    void ReportSpawn(const TankRecord& tank, int upgradeLevel);
    Routine SpawnFirstBots();
    void StartBotFiller();
    Routine AddBotsWithDelay();
    std::string DrawBotName() const;

    // Deaths and the end: DeathMatchLives.cpp
    void SaveTankParamsForReinit(const IBattleTank& tank, int idTankUpgradeForReinit);
    bool CountDeath(const PlayerGameInfoPtr& info);
    Routine ReInitPlayer();
    Routine ReInitBot(PlayerGameInfoPtr info);
    Routine ReInitBotOnceGone(PlayerGameInfoPtr info);
    Routine CheckEndGameByKillsWithDelay();
    bool IsWaitingForBots() const;
    Routine EndGameWithDelay(int winnerTeam);
    Routine WaitForFullRoom();
    void OnPlayerScoreUpdate(std::vector<int> scores);

    Inject<IDBDataService> _dbDataService{this};
    Inject<IAnalyticsService> _analyticsService{this};
    Inject<IOffersService> _offersService{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<RandomNamesSettings> _randomNamesSettings{this};

    RoutineHandle _handshake;
    bool _hasAskedForSlot = false;
    /// The master has answered a request for a slot, if only with none.
    bool _hasHadAnswer = false;
    bool _hasBeenMaster = false;
    RoutineHandle _botFiller;
    RoutineHandle _fullRoomWatcher;
    /// For each record, the deaths that it had when its tank appeared: one more, and that tank's loss is counted.
    std::map<int, int> _deathsAtSpawn;
    float _gameStartTime = 0;
    bool _stopScoreTracker = false;
    bool _gameScreenShowed = false;
    bool _waitingForPlayerTank = false;
};

}  // namespace Quorval
