/*
 * Adds to the profile through the game's own user and inventory tables, under the daily mission's
 * reason where one is asked for, so that tests and the `give` command share one way in. Changes of
 * balance are followed by a refresh of the player data.
 */
#include "tests/driver/Gifts.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "tests/driver/Script.h"

namespace Quorval::Gifts {
namespace {

/// Otherwise the top bar would wait for the gain to fly in.
void ShowBalances() {
    App::Get<IPlayerDataService>().UpdatePlayerData(true);
}

}  // namespace

void Coins(int count) {
    UserDBManager::user().AddCoins(count, IncomeMoneyReasons::DailyMission);
    ShowBalances();
}

void Gems(int count) {
    UserDBManager::user().AddGems(count, IncomeMoneyReasons::DailyMission);
    ShowBalances();
}

void SkillPoints(int count) {
    UserDBManager::user().AddSkillPoints(count, IncomeMoneyReasons::DailyMission);
    ShowBalances();
}

// No balance changes here, so unlike the currencies this needs no ShowBalances.
void Item(int itemId, int count) {
    UserDBManager::userInventory().AddItem(itemId, count, IncomeItemReasons::DailyMission);
}

void Rank(int rank) {
    const PlayerRankRecord* record = DBManager::playerRankTable().GetRecordById(rank);
    if (!record) throw std::invalid_argument("there is no such rank");
    UserTable& user = UserDBManager::user();
    // AddExp takes a gain, not a total: if the rank begins at 500 and the player has 320, 180 is
    // added.
    user.AddExp(record->raiting - user.Current().playerExp, true);
}

namespace {

// The words are tried before std::stoi, which would throw on them, so "give 12 3" falls through to
// three of item 12. The number is cut to a whole one.
const ScriptCommand give{"give WHAT N", "add coins, gems, points or the item of that id, or reach a rank",
                         [](Driver&, ScriptCommand::Arguments& words) {
                             const std::string what = words.Word();
                             const int count = static_cast<int>(words.Number());
                             if (what == "coins") return Coins(count);
                             if (what == "gems") return Gems(count);
                             if (what == "points") return SkillPoints(count);
                             if (what == "rank") return Rank(count);
                             Item(std::stoi(what), count);
                         }};

}  // namespace
}  // namespace Quorval::Gifts
