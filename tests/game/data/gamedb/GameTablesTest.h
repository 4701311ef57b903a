/*
 * Gives tests a game with its real tables plus short ways to change content and ownership. Overlay
 * and AddRecords write files into a temporary folder that the game reads from its next start,
 * whereas Own acts at once on the profile of the running game. The static accessors ask the
 * running game at each call, so they must not be used while it is stopped.
 */
#pragma once

#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/MissionTable.h"
#include "game/data/gamedb/PackTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/gamedb/SkillTable.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/services/IDBDataService.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {

/// The shipped tables and a fresh profile, with the means to lay further content over them.
struct GameTablesTest : ProfileTest {
    /// Shows from the next start on.
    void Overlay(const std::string& path, std::string_view text) {
        // The path may lead through folders that the overlay does not have yet.
        std::filesystem::create_directories((overlay.Path() / path).parent_path());
        Files::WriteAtomically(overlay.Path() / path, text);
        contentFolders = {overlay.Path()};
    }
    // Takes JSON objects separated by commas, without the surrounding brackets. The file name is
    // fixed per table, so a second call for the same table replaces the records of the first.
    void AddRecords(const std::string& table, const std::string& records) {
        Overlay("Settings/DB/" + table + "/Test.asset.json", "{\"records\": [" + records + "]}");
    }

    // Puts the item of each listed level into the inventory, without payment and without filling
    // gaps, so a broken run of levels can be set up on purpose.
    static void Own(int idTank, std::initializer_list<int> levels = {0}) {
        for (const int level : levels)
            inventory().AddItem(LevelItem(Tank(idTank), level).id, 1, IncomeItemReasons::Cheat);
    }
    // Looks for the text anywhere within a captured entry, not for an entry equal to it.
    static bool WasLogged(std::string_view text) {
        return std::ranges::any_of(
            Log::Captured(), [text](const Log::Entry& entry) { return entry.text.find(text) != std::string::npos; });
    }

    // The id must exist in the table, as the result is dereferenced unchecked.
    static const TankRecord& Tank(int id) { return *DBManager::tankTable().GetRecordById(id); }
    static const TankUpgradeTable& upgrades() { return DBManager::tankUpgradeTable(); }
    static const ChestTable& chests() { return DBManager::chestTable(); }
    static const PlayerRankTable& ranks() { return DBManager::playerRankTable(); }
    // Takes the last record by position, which makes it the top rank as long as the table lists
    // ranks in rising order.
    static const PlayerRankRecord& TopRank() { return *ranks().GetRecordByIndex(ranks().Count() - 1); }
    static IDBDataService& queries() { return App::Get<IDBDataService>(); }

    Files::TemporaryFolder overlay;
};

}  // namespace Quorval
