/*
 * Builds the static game tables one a frame, keeps them for the accessors and then starts the
 * player database. Init runs Load as a routine, which awaits LoadTables; that opens a cached copy
 * of the shipped database file and then fills the TableSet in list order. The state sits in one
 * GameDatabase reached through Use, so progress and accessors can be read while a load runs. A
 * failure ends in loadError and lets Init start again, and the tables built so far stay.
 */
#include "game/data/gamedb/DBManager.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/MissionTable.h"
#include "game/data/gamedb/PackTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/gamedb/SkillTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/storage/SQLiteDB2.h"

namespace Quorval {
namespace {

/// Holds one of each table, and creates them in the order of the list.
template <class... Tables>
class TableSet {
public:
    static constexpr std::size_t Size = sizeof...(Tables);

    std::size_t LoadedCount() const { return loaded; }

    // The fold visits the types in list order and builds the one whose index equals `loaded`. With
    // `loaded` at 2, indexes 0 and 1 do nothing and the third table is created. Past the end
    // nothing is built but the count would still grow, so callers compare LoadedCount with Size
    // first.
    void LoadNext() {
        std::size_t index = 0;
        ((index++ == loaded ? void(std::get<std::optional<Tables>>(tables).emplace()) : void()), ...);
        // Counted after the fold, since a count raised inside it would match the next index too
        // and build every remaining table in one call. If a constructor throws, the count stays
        // and the next call tries the same table again.
        ++loaded;
    }

    // Finds the table by its type, so a type may stand in the list only once; a second entry would
    // not compile. The reference stays good because a built table is not created anew.
    template <class Table>
    const Table& Get() const {
        const auto& table = std::get<std::optional<Table>>(tables);
        // A table whose constructor asks for one further down the list ends here, so a wrong order
        // shows up as a load error and not as an empty read.
        if (!table) throw std::logic_error(fmt::format("DB: the {} is not loaded yet", TypeName(typeid(Table))));
        return *table;
    }

private:
    std::tuple<std::optional<Tables>...> tables;
    // Also the index of the next table to build.
    std::size_t loaded = 0;
};

/// While it loads, a table may read those before it.
using GameTables =
    TableSet<ItemTable, TankTable, WeaponTable, AbilityTable, PackTable, PlayerRankTable, PlayerLevelTable,
             GameArenaTable, ItemPackTable, TankUpgradeTable, TankUpgradeRewardTable, TankUpgradeAbilityTable,
             ChestTable, ChestPackTable, ChestPlayerRankTable, GameArenaPlayerRankTable, SkillTreeTable, SkillTable,
             SkillTreeConditionTable, MissionGroupTable, MissionTable, MissionTargetTable, MissionRewardTable,
             RaitingRewardTable>;

// `wasInit` is set when a load starts and cleared when it fails; `wasInited` is set only on
// success. The first alone therefore means that a load is running.
struct GameDatabase : Module {
    GameTables tables;
    bool wasInit = false;
    bool wasInited = false;
    std::optional<std::string> loadError;
};

// A file that can't be located and one that can't be read give the same error, with the complaint
// and the name in it.
std::string ReadShippedFile(const std::string& name, std::string_view complaint) {
    const auto file = Resources::Locate(name, "");
    std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    if (!bytes) throw std::runtime_error(fmt::format("DB: {}: {}", complaint, name));
    return *bytes;
}

/// Copies this version's database file into the cache folder and gives the copy's path.
std::filesystem::path GetGameDbFilename() {
    std::string version = ReadShippedFile("db_ver", "not found game db version");
    // A line break at the end of the file would otherwise become part of the database's file name.
    // The parameter is an unsigned char because std::isspace is undefined for negative values.
    std::erase_if(version, [](unsigned char c) { return std::isspace(c); });
    if (version.empty()) throw std::runtime_error("DB: game db version is empty");

    const std::string name = fmt::format("game_{}.db", version);
    const std::string bytes = ReadShippedFile(name, "not found game db");
    std::filesystem::path copy = Runtime::Options().dataFolder / "cache" / name;
    // An absent copy reads as nullopt, which differs from any bytes, so one test covers both a
    // first run and a changed file. A copy that matches is not written again.
    if (Files::Read(copy) != bytes) {
        Files::WriteAtomically(copy, bytes);
    }
    return copy;
}

// The table set outlives a failed run, so a second run goes on with the table that failed and does
// not rebuild the earlier ones.
Routine LoadTables(GameTables& tables) {
    // The records come from the data assets. The file only has to be there, and be a database.
    SQLiteDB2 database;
    database.Open(GetGameDbFilename(), false);
    while (tables.LoadedCount() < GameTables::Size) {
        tables.LoadNext();
        // Hands the frame back after each table, so that the game keeps running and
        // loadingProgress can be seen to move.
        co_await NextFrame();
    }
    database.Close();
    co_await NextFrame();
}

Routine Load(Behaviour& initScript) {
    GameDatabase& state = Use<GameDatabase>();
    try {
        co_await LoadTables(state.tables);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        state.loadError = error.what();
        // Without this, Init would take the failed load for a running one and return at once.
        state.wasInit = false;
        co_return;
    }
    // Set before the player database starts, so code that runs from there already finds WasInited
    // true.
    state.wasInited = true;
    UserDBManager::Init(initScript);
}

}  // namespace

void DBManager::Init(Behaviour& initScript) {
    GameDatabase& state = Use<GameDatabase>();
    // Reads the old flag and sets it in one step, so a second call during the load starts no
    // second routine.
    if (std::exchange(state.wasInit, true)) return;
    // Cleared before the routine starts, so that LoadError speaks of this attempt and an error
    // from it is not wiped.
    state.loadError.reset();
    initScript.Run(Load(initScript));
}

bool DBManager::WasInited() {
    return Use<GameDatabase>().wasInited;
}

float DBManager::loadingProgress() {
    // The cast comes before the division, as whole numbers would give 0 until the last table. With
    // 6 of 24 tables the result is 0.25. It reaches 1 some frames before WasInited turns true, so
    // it is no sign that the load is over.
    return static_cast<float>(Use<GameDatabase>().tables.LoadedCount()) / GameTables::Size;
}

std::optional<std::string> DBManager::LoadError() {
    return Use<GameDatabase>().loadError;
}

// Like the accessors below, it works as soon as its own table is built, even while later ones
// still load. That is how one table's constructor can read another.
const ItemTable& DBManager::itemTable() {
    return Use<GameDatabase>().tables.Get<ItemTable>();
}

const TankTable& DBManager::tankTable() {
    return Use<GameDatabase>().tables.Get<TankTable>();
}

const WeaponTable& DBManager::weaponTable() {
    return Use<GameDatabase>().tables.Get<WeaponTable>();
}

const AbilityTable& DBManager::abilityTable() {
    return Use<GameDatabase>().tables.Get<AbilityTable>();
}

const PackTable& DBManager::packTable() {
    return Use<GameDatabase>().tables.Get<PackTable>();
}

const PlayerRankTable& DBManager::playerRankTable() {
    return Use<GameDatabase>().tables.Get<PlayerRankTable>();
}

const PlayerLevelTable& DBManager::playerLevelTable() {
    return Use<GameDatabase>().tables.Get<PlayerLevelTable>();
}

const GameArenaTable& DBManager::gameArenaTable() {
    return Use<GameDatabase>().tables.Get<GameArenaTable>();
}

const ItemPackTable& DBManager::itemPackTable() {
    return Use<GameDatabase>().tables.Get<ItemPackTable>();
}

const TankUpgradeTable& DBManager::tankUpgradeTable() {
    return Use<GameDatabase>().tables.Get<TankUpgradeTable>();
}

const TankUpgradeRewardTable& DBManager::tankUpgradeRewardTable() {
    return Use<GameDatabase>().tables.Get<TankUpgradeRewardTable>();
}

const TankUpgradeAbilityTable& DBManager::tankUpgradeAbilityTable() {
    return Use<GameDatabase>().tables.Get<TankUpgradeAbilityTable>();
}

const ChestTable& DBManager::chestTable() {
    return Use<GameDatabase>().tables.Get<ChestTable>();
}

const ChestPackTable& DBManager::chestPackTable() {
    return Use<GameDatabase>().tables.Get<ChestPackTable>();
}

const ChestPlayerRankTable& DBManager::chestPlayerRankTable() {
    return Use<GameDatabase>().tables.Get<ChestPlayerRankTable>();
}

const GameArenaPlayerRankTable& DBManager::gameArenaPlayerRankTable() {
    return Use<GameDatabase>().tables.Get<GameArenaPlayerRankTable>();
}

const SkillTreeTable& DBManager::skillTreeTable() {
    return Use<GameDatabase>().tables.Get<SkillTreeTable>();
}

const SkillTable& DBManager::skillTable() {
    return Use<GameDatabase>().tables.Get<SkillTable>();
}

const SkillTreeConditionTable& DBManager::skillTreeConditionTable() {
    return Use<GameDatabase>().tables.Get<SkillTreeConditionTable>();
}

const MissionGroupTable& DBManager::missionGroupTable() {
    return Use<GameDatabase>().tables.Get<MissionGroupTable>();
}

const MissionTable& DBManager::missionTable() {
    return Use<GameDatabase>().tables.Get<MissionTable>();
}

const MissionTargetTable& DBManager::missionTargetTable() {
    return Use<GameDatabase>().tables.Get<MissionTargetTable>();
}

const MissionRewardTable& DBManager::missionRewardTable() {
    return Use<GameDatabase>().tables.Get<MissionRewardTable>();
}

const RaitingRewardTable& DBManager::raitingRewardTable() {
    return Use<GameDatabase>().tables.Get<RaitingRewardTable>();
}

}  // namespace Quorval
