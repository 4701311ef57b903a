/*
 * Puts tanks on the field for the local player and, on the master, for bots. For a player,
 * ChooseTank publishes a tank id as a property, and WaitForPlayerTank spawns once that id, a team
 * and a spawn index are all there. For bots, SpawnFirstBots keeps starting a filler that takes a
 * seat, adds a record and spawns its tank. Both paths settle the tank through GetIdTankUpgrade and
 * end in CreateTank, which adds the new view id to the record and syncs it.
 */
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/mode/DeathMatchGameMode.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/TankSpawnData.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"

namespace Quorval {
namespace {

constexpr float FirstBotsDelay = 3;
constexpr float BotRefillInterval = 7;
// Bounds the search for an unused name, which might otherwise never end when the names run out.
constexpr int NameDraws = 100;

constexpr float TankClearance = 3;
// Wider than TankClearance, so a tank standing right on the spawn point does not block the places
// around it.
constexpr float SearchSpacing = 5;
constexpr float Lift = 0.5f;
constexpr float DeepestGround = 10'000;

const Net::Properties& OurProperties() {
    return Use<Network>().LocalPlayer().properties;
}

int ChosenTank() {
    return OurProperties().Get<int>(PlayerKey::CurrentTank);
}

// Names the phases that forbid tanks, so the time before the start counts as allowed.
bool MayHaveTanks() {
    const GamePhase phase = GameController::CurrentPhase();
    return phase != GamePhase::TeamChosing && phase != GamePhase::GameEnd;
}

// Gives an empty string when the arena or its item has no record.
std::string ArenaCode() {
    const int scene = Use<Network>().CurrentRoom().properties.Get<int>(RoomKey::Arena);
    const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordByIdScene(scene);
    const ItemRecord* item = arena ? DBManager::itemTable().GetRecordById(arena->idItem) : nullptr;
    return item ? item->code : "";
}

}  // namespace

// The two routines run side by side: the first publishes the choice that the second waits for.
void DeathMatchGameMode::ChooseYourTankRPC() {
    Run(ChooseTank());
    Run(WaitForPlayerTank());
}

Routine DeathMatchGameMode::ChooseTank() {
    co_await NextFrame();
    // The record must have arrived before the choice is made, since the spawn reads its team and
    // spawn index.
    co_await Until([this] { return GetPlayerIndexInGameInfo(Use<Network>().LocalPlayer().id) >= 0; });
    co_await Until([this] { return OurProperties().Get<bool>(PlayerKey::Ready) && OurTeam() >= 0 && MayHaveTanks(); });
    co_await NextFrame();
    const int idTankUpgrade = UserDBManager::user().Current().idTankUpgradeStorageSlot00;
    // This ends the wait in WaitForPlayerTank when the other conditions already hold.
    Use<Network>().SetPlayerProperties({{PlayerKey::CurrentTank, idTankUpgrade}});
}

Routine DeathMatchGameMode::WaitForPlayerTank() {
    // One waiter is enough. ReInitPlayer and repeated answers from the master can call this while
    // an earlier wait is still going, and each waiter would otherwise try to spawn.
    if (std::exchange(_waitingForPlayerTank, true)) co_return;
    co_await Until([this] {
        const PlayerGameInfoPtr ours = OurGameInfo();
        return MayHaveTanks() && ChosenTank() != 0 && OurTeam() >= 0 && ours && ours->team >= 0 &&
               ours->spawnIndex >= 0;
    });
    // Cleared before the spawn, so that a later death can start a new wait even if this spawn
    // fails.
    _waitingForPlayerTank = false;
    // The master may answer one handshake twice.
    if (const PlayerGameInfoPtr ours = OurGameInfo(); ours->HasLivesLeft() && !ours->CurrentTank())
        InstantinatePlayerRPC();
}

void DeathMatchGameMode::InstantinatePlayerRPC() {
    const PlayerGameInfoPtr ours = OurGameInfo();
    const bool isTutorial = _tutorialService->IsTutorialRun;
    // Must be read before GetIdTankUpgrade below, which fills in idTankUpgradeCurrent; read after
    // it, no spawn would look like the first.
    const bool isFirstSpawn = !isTutorial && ours->idTankUpgradeCurrent == 0;
    if (!std::exchange(_gameScreenShowed, true)) dispatch(NotificationType::ShowGameScreen);

    TankSpawnData data;
    // Reads the published property, or the saved id when the player is swapping tanks.
    data.idTankUpgrade = GetIdTankUpgrade(ours);
    const TankRecord* tank = _dbDataService->GetTankRecordByUpgradeId(data.idTankUpgrade);
    if (!tank) return Log::Error("idTankUpgrade={}", data.idTankUpgrade);
    const int upgradeLevel = data.Upgrade().upgradeLevel;
    if (isTutorial) {
        AnalyticState::Tank().Clear();
        AnalyticState::Tank().tankName = tank->tankPrefab;
        AnalyticState::Tank().tankLevel = upgradeLevel;
    }

    const auto trees = SkillTreeParam::ConvertToParams(OurProperties()[PlayerKey::ActiveSkills]);
    // Without readable skill trees in the properties the tank spawns with the default skills of
    // TankSpawnData.
    if (trees) {
        data.skills = UserDBManager::userInventory().GetActiveSkillsByTankType(tank->idTankType, *trees,
                                                                               _playerDataService->TankList());
    }
    data.team = OurTeam();
    data.playerIndex = isTutorial ? 0 : ours->spawnIndex;
    data.position = SpawnPosition(data.team, isTutorial ? 0 : SpawnPoints::AnyPoint);
    // Kept aside because data is moved into CreateTank, and the report after it still needs the
    // id.
    const int idTankUpgrade = data.idTankUpgrade;
    // A spawn that failed is not reported and does not count as a battle.
    if (!CreateTank(ours, *tank, std::move(data))) return;

    if (isFirstSpawn) ReportFirstSpawn(*tank, idTankUpgrade);
    ReportSpawn(*tank, upgradeLevel);
}

// Gives null when the record is gone, this client is not the master, or the tank cannot be made.
// ReInitBot and AddBotsWithDelay both answer null by removing the bot's record.
Object* DeathMatchGameMode::InstantinateBot(int team, int id) {
    const PlayerGameInfoPtr info = GetGameInfoById(id);
    if (!info || !Use<Network>().IsMaster()) return nullptr;

    TankSpawnData data;
    data.idTankUpgrade = GetIdTankUpgrade(info);
    const TankRecord* tank = _dbDataService->GetTankRecordByUpgradeId(data.idTankUpgrade);
    if (!tank) {
        Log::Error("idTankUpgrade={}", data.idTankUpgrade);
        return nullptr;
    }
    data.team = team;
    data.playerIndex = info->spawnIndex;
    data.position = _tutorialService->IsTutorialRun ? _tutorialSettings->botPositionInFirstBattle
                                                    : SpawnPosition(team, SpawnPoints::AnyPoint);
    // Stays null unless CreateTank returns, so a spawn that breaks off counts as failed.
    Object* created = nullptr;
    Log::Guarded("a bot's spawn", [&] { created = CreateTank(info, *tank, std::move(data)); });
    return created;
}

/// Settles which tank the record drives next.
int DeathMatchGameMode::GetIdTankUpgrade(const PlayerGameInfoPtr& info) {
    // A swap wins over every other choice. The flag is only read here, since CreateTank still
    // needs it for the saved pose and clears it there.
    if (info->useSavedTankParams) {
        info->idTankUpgradeCurrent = info->idTankUpgradeForReinit;
    } else if (!info->isBot) {
        // Read anew at each spawn, so a player can come back in a different tank.
        info->idTankUpgradeCurrent = ChosenTank();
    } else if (info->idTankUpgradeCurrent == 0) {
        // The bot was made by an earlier master, and the tank in use is not sent round.
        const auto next = std::ranges::find(info->playerTankInfos, false, &PlayerTankInfo::isDead);
        // Stays 0 when every listed tank is dead. ReInitBot calls this before counting a death, so
        // that AddDeath knows which tank to mark.
        if (next != info->playerTankInfos.end()) info->idTankUpgradeCurrent = next->idTankUpgrade;
    }
    return info->idTankUpgradeCurrent;
}

// The last step for players and bots alike. It replaces the position the caller worked out when
// the record holds a saved one.
Object* DeathMatchGameMode::CreateTank(const PlayerGameInfoPtr& info, const TankRecord& tank, TankSpawnData data) {
    data.playerGameInfoId = info->id;
    Quat rotation{1, 0, 0, 0};
    // The saved pose serves one spawn: the flag is cleared as it is read, so the next tank after a
    // swap starts from a spawn point again.
    if (std::exchange(info->useSavedTankParams, false)) {
        data.position = info->savedPosition;
        data.turretPose = Vec2{info->savedTowerX, info->savedTowerY};
        rotation = info->savedRotation;
    }
    Network& network = Use<Network>();
    // For a prefab named Fox this gives Tanks/Fox/BotFox for a bot and Tanks/Fox/PlayerFox for a
    // player.
    const std::string path = fmt::format("Tanks/{0}/{1}{0}", tank.tankPrefab, info->isBot ? "Bot" : "Player");
    Object* created = info->isBot ? network.InstantiateForRoom(path, data.position, rotation, data.Serialize())
                                  : network.Instantiate(path, data.position, rotation, data.Serialize());
    if (created) {
        // Added at the back, where CurrentTank looks. ReInitBot also compares the length of this
        // list to see whether a new tank has come since the death.
        info->netViewTankIds.push_back(NetView::IdOf(created));
        SyncGameInfo(info);
    }
    return created;
}

void DeathMatchGameMode::ReportFirstSpawn(const TankRecord& tank, int idTankUpgrade) {
    UserDBManager::Transact([&] {
        UserRecord& user = UserDBManager::user().Current();
        // The offer starts only when the count goes from 0 to 1, in the player's first battle.
        if (++user.battleCount == 1) _offersService->StartDoubleStarterPackOffer();
        user.Save();
        // The tank that the player took into this battle, for the favourites on the profile.
        UserDBManager::userPreferredTank().ApplyTank(idTankUpgrade);
    });
    _analyticsService->AddMatchFirstSpawn(ArenaCode(), !Use<Network>().HasOtherPlayers(), _playerDataService->Rank(),
                                          tank.tankName);
}

// Runs for every spawn of the player, respawns and the tutorial included, unlike ReportFirstSpawn.
void DeathMatchGameMode::ReportSpawn(const TankRecord& tank, int upgradeLevel) {
    _analyticsService->AddSpawnTank(tank.tankName, upgradeLevel, OurTeam(), !Use<Network>().HasOtherPlayers(),
                                    _playerDataService->Rank());
    spawnedTanks.push_back({tank.tankName, upgradeLevel});
    ++AnalyticState::Game().tankSpawns;
}

Routine DeathMatchGameMode::SpawnFirstBots() {
    // In the tutorial no bot comes until canSpawnTutorialBots is set.
    co_await Until([this] { return !_tutorialService->IsTutorialRun || canSpawnTutorialBots; });
    co_await Until([] { return GameController::CurrentPhase() > GamePhase::NotStarted; });
    // A first filling as soon as the phase leaves NotStarted; the loop below tops up the field
    // once the battle is on.
    StartBotFiller();
    co_await Until([] { return GameController::CurrentPhase() >= GamePhase::Playing; });
    co_await Seconds(FirstBotsDelay);
    // Goes on until the field is full once, then ends for good. A filler that broke off, or a
    // change of master, is made up for at the next pass, 7 seconds later.
    while (GetTeamMemberCount(AnyTeam) < FieldSize()) {
        StartBotFiller();
        co_await Seconds(BotRefillInterval);
    }
}

void DeathMatchGameMode::StartBotFiller() {
    // Two fillers at once could each see the same gap and overfill the field.
    if (Use<Network>().IsMaster() && !_botFiller.IsRunning()) _botFiller = Run(AddBotsWithDelay());
}

Routine DeathMatchGameMode::AddBotsWithDelay() {
    // Bots wait until the master's own tank is there.
    co_await Until([this] { return IsPlayerPresent(OurGameInfo()) && OurGameInfo()->CurrentTank(); });
    // Checked anew for each bot, because the master, the phase and the number alive can change
    // during the frame between two bots.
    while (Use<Network>().IsMaster() && MayHaveTanks() && GetAliveCount() < FieldSize()) {
        // Asked for as a bot, so it never pushes out an inactive player; with no free slot the
        // filling stops.
        const Seat seat = GenerateTeam(false);
        if (seat.team < 0) break;
        // The record comes before the tank, since InstantinateBot looks it up by this id.
        const int id = AddBotGameInfo(DrawBotName(), seat.team, seat.spawnIndex);
        if (!InstantinateBot(seat.team, id)) {
            // Without a tank it could never be beaten.
            RemoveGameInfo(id);
            break;
        }
        // Spreads the spawns over frames, one bot in each.
        co_await NextFrame();
    }
}

bool DeathMatchGameMode::CheckBotName(std::string_view botName) const {
    return std::ranges::count(playerGameInfos, botName, &PlayerGameInfo::name) == 0;
}

std::string DeathMatchGameMode::DrawBotName() const {
    std::string name = _randomNamesSettings->GetRandomBotName();
    // Counts from 1 because one name is already drawn. After 100 draws the last name is used even
    // if another record has it.
    for (int draw = 1; draw < NameDraws && !CheckBotName(name); ++draw) name = _randomNamesSettings->GetRandomBotName();
    return name;
}

Vec3 DeathMatchGameMode::SpawnPosition(int team, int index) const {
    // Over level ground at height 10, the free place is at 10.5, the lift makes it 11, the ray
    // starts at 12 and hits at 10, and the tank is put at 10.1.
    return GetPositionOnGround(GetFreeSpawnPosition(rootSpawnPoints->GetPoint(team, index).Position()) +
                               Axis::Up * Lift);
}

bool DeathMatchGameMode::IsCorrectPosition(Vec3 point) const {
    return std::ranges::none_of(Tanks(), [point](const IBattleTank* tank) {
        // Strictly less, so a point exactly 3 from a tank is still free.
        return glm::length(Flat(tank->TankObject().Position() - point)) < TankClearance;
    });
}

Vec3 DeathMatchGameMode::GetFreeSpawnPosition(Vec3 checkPosition) const {
    const Vec3 lifted = checkPosition + Axis::Up * Lift;
    if (IsCorrectPosition(lifted)) return lifted;
    // Tries a grid of three by three places, 5 apart, starting at the corner where x and z are
    // both lowest. The middle one is the point that has just failed.
    for (const float x : {-SearchSpacing, 0.f, SearchSpacing}) {
        for (const float z : {-SearchSpacing, 0.f, SearchSpacing}) {
            if (const Vec3 place = lifted + Vec3{x, 0, z}; IsCorrectPosition(place)) return place;
        }
    }
    // With every place taken the first point is used all the same, so a caller always gets a
    // position.
    return lifted;
}

// The ray starts one unit higher, so a start lying right on the ground still hits it. Triggers are
// ignored, since a tank cannot stand on them; with no hit the start comes back unchanged.
Vec3 DeathMatchGameMode::GetPositionOnGround(Vec3 startPosition) {
    const auto hit =
        Physics::Raycast({startPosition + Axis::Up, -Axis::Up}, DeepestGround, AllLayers, Triggers::Ignore);
    return hit ? hit->point + Axis::Up * 0.1f : startPosition;
}

}  // namespace Quorval
