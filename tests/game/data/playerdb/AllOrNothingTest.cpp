/*
 * Checks that an action on the profile is saved as a whole or leaves no trace, in memory, in the
 * file, in the lists for the screens or in announcements. ExpectAllOrNothing repeats an action
 * while making the commit and then one write after another fail, and compares snapshots after each
 * attempt. The snapshots are sets of text rows in the same format for memory and file, so the two
 * can also be compared with each other. The last two tests cover work that is given up for other
 * reasons than a failed write.
 */
#include <set>

#include "game/data/gamedb/ChestTable.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "tests/game/data/ProfileTest.h"
#include "tests/game/data/storage/FailingWrites.h"

namespace Quorval {
namespace {

using Rows = std::set<std::string>;

// Adds one string per field, such as UserInventory.9.itemCount=3, so that a single changed value
// makes the sets differ.
template <class Table>
void AddRows(Rows& rows, const Table& table) {
    for (const DBRecord& record : table.Records()) {
        for (const DBFieldInfo& column : table.Columns()) {
            rows.insert(fmt::format("{}.{}.{}={}", table.TableName(), record.id, column.name, column.read(record)));
        }
    }
}

// Lists the user tables by hand, while RowsInFile asks the database for its tables. A table with
// rows that is missing here would make the two sets differ after a successful action.
Rows RowsInMemory() {
    Rows rows;
    [&](const auto&... tables) {
        (AddRows(rows, tables), ...);
    }(UserDBManager::user(), UserDBManager::userInventory(), UserDBManager::userMissionTable(),
      UserDBManager::userMissionTargetTable(), UserDBManager::userRaitingReward(), UserDBManager::userPlayersRaiting(),
      UserDBManager::userTankShopSlotTable(), UserDBManager::userPreferredTank());
    return rows;
}

struct AllOrNothingTest : ProfileTest {
    /// Through a connection of its own, so it sees just what a restart would.
    Rows RowsInFile() const {
        Rows rows;
        Sqlite::Connection connection(file());
        for (const std::string& table : FailingWrites::TablesOf(connection)) {
            for (auto row = connection.Prepare("SELECT id, field, value FROM " + table); row.Step();) {
                // Has to keep the format used in AddRows, or file and memory could not be
                // compared.
                rows.insert(fmt::format("{}.{}.{}={}", table, row.Int(0), row.Text(1), row.Text(2)));
            }
        }
        return rows;
    }

    static auto ListsForScreens() {
        // The tuple holds copies, so a snapshot stays as it was when the action changes the lists.
        return std::tuple(service().NewTanksList(), service().BoxOpenNewTanksList, service().BoxOpenRewardList);
    }

    /// Fails the commit, then the first write, the second, and so on until the action gets through.
    void ExpectAllOrNothing(const std::function<void()>& action) {
        FailingWrites writes(UserDBManager::database());
        const Rows before = RowsInMemory();
        // These lists are not table rows, so they have to be compared separately to show that a
        // failure restores them too.
        const auto listsBefore = ListsForScreens();
        int announcements = 0;
        user().onMoneyUpdate.Connect(listener, [&](const UserRecord&) { ++announcements; });
        UserEvents::Get().onNewTankAdd.Connect(listener, [&](const std::string&) { ++announcements; });
        UserEvents::Get().onSaveFailed.Connect(listener, [&] { ++failures; });

        int nth = 0;
        // Number 0 is the failing commit, then writes 1, 2 and so on fail in turn. With three
        // writes, the round for write 4 meets no failure, so the action succeeds and the loop
        // ends. Each round starts from the same state, because the one before must have undone
        // everything.
        for (writes.FailCommit(); Fails(action); writes.FailWrite(++nth)) {
            ASSERT_EQ(RowsInMemory(), before) << "write " << nth;
            ASSERT_EQ(RowsInFile(), before) << "write " << nth;
            ASSERT_EQ(ListsForScreens(), listsBefore) << "write " << nth;
            ASSERT_EQ(announcements, 0) << "write " << nth;
        }
        // Ending at 3 or more means that writes 1 and 2 both took place and failed. An action with
        // fewer writes would prove little about partial saving.
        EXPECT_GT(nth, 2);
        // The last round has to leave a real change; otherwise an action that does nothing would
        // pass.
        EXPECT_NE(RowsInMemory(), before);
        EXPECT_EQ(RowsInFile(), RowsInMemory());
        user().onMoneyUpdate.Disconnect(listener);
        UserEvents::Get().onNewTankAdd.Disconnect(listener);
        UserEvents::Get().onSaveFailed.Disconnect(listener);
        EXPECT_TRUE(Log::TakeFaults().empty());
    }

    /// The game goes on after a write that fails; the player is told instead.
    bool Fails(const std::function<void()>& action) {
        // The action reports nothing itself, so a failure is recognised by onSaveFailed having
        // raised the counter. The listener must be connected before this is used.
        const int before = failures;
        action();
        return failures > before;
    }

    int failures = 0;

    void SetUp() override {
        // Money enough that the purchases below are not refused for lack of it, which would look
        // like an action without writes.
        user().AddCoins(100'000, IncomeMoneyReasons::MatchEnd);
        user().AddGems(100'000, IncomeMoneyReasons::MatchEnd);
    }
};

TEST_F(AllOrNothingTest, APurchaseInTheShop) {
    // Done before the snapshot, so that filling the slots is not part of the action under test.
    UserDBManager::userTankShopSlotTable().GenerateAllSlots(settings());
    ExpectAllOrNothing([] { UserDBManager::userTankShopSlotTable().BuySlot(1); });
}

TEST_F(AllOrNothingTest, AnUpgrade) {
    const ItemRecord& level = LevelItem(OwnedArsenalTank(), 1);
    // The cards are given beforehand; the action then consists of the purchase alone.
    inventory().AddItem(OwnedArsenalTank().idItem, level.cardCost, IncomeItemReasons::Cheat);
    ExpectAllOrNothing([&] { user().BuyItem(level.id, OutcomeMoneyReasons::TankUpgrade); });
    EXPECT_EQ(inventory().GetItemCount(level.id), 1);
}

TEST_F(AllOrNothingTest, AChestThatIsPaidForAndUnlocksATank) {
    const ChestRecord& chest = *DBManager::chestTable().GetRecordById(4);
    // Drawn once outside the action, so each attempt grants the same items and the final list can
    // be compared with this roll.
    const auto roll = DBManager::chestTable().GetChestItems(chest.id);
    user().SetChestToSlot(0, chest.id);
    ExpectAllOrNothing([&] {
        // Joins three steps that save on their own into one unit, so a failure in the last one
        // also takes back the payment and the change to the slot.
        UserDBManager::Transact([&] {
            if (!user().BuyItem(chest.idItem, OutcomeMoneyReasons::LobbyChestUnlockNow)) return false;
            // Called for what it does to the slot; the items it returns are dropped in favour of
            // the roll drawn above.
            user().GetItemsFromChestInSlot(0);
            service().GrantChestRewards(roll, IncomeMoneyReasons::LobbyChestOpen, IncomeItemReasons::LobbyChestOpen);
            return true;
        });
    });
    EXPECT_EQ(service().BoxOpenRewardList, roll);
    EXPECT_TRUE(DBManager::tankUpgradeTable().IsTankOwned(LockedTankId));
}

TEST_F(AllOrNothingTest, TheRewardOfAMission) {
    // Progress is made in advance so that the mission has a chest to give when the action asks for
    // it.
    UserDBManager::userMissionTargetTable().AddTargetType(MissionTargetTypes::PlayRound, 100);
    ExpectAllOrNothing([] { UserDBManager::userMissionTable().TakeRewardIdChest(UserMissionTable::DailyGroup); });
}

TEST_F(AllOrNothingTest, ABattlesRating) {
    ExpectAllOrNothing([] { user().AddExp(1000, true); });
}

TEST_F(AllOrNothingTest, ACloudRestore) {
    const Json cloud =
        Json::Parse(R"({"UserMission": [], "UserInventory": [{"id": 9, "itemId": 101, "itemCount": 3}]})");
    ExpectAllOrNothing([&] {
        // Runs at the start of each attempt and shows that a failed import has not spoilt what the
        // tables know about owned tanks. The cloud inventory has a single row, so a half-done
        // import would lose the start tank.
        EXPECT_TRUE(DBManager::tankUpgradeTable().IsTankOwned(StartTank().id));
        UserDBManager::ImportFromJSON(cloud);
    });
    EXPECT_EQ(inventory().GetItemCount(101), 3);
}

TEST_F(AllOrNothingTest, AFaultyCloudProfileIsRefusedWithoutBlamingTheDisk) {
    const Rows before = RowsInMemory();
    UserEvents::Get().onSaveFailed.Connect(listener, [&] { ++failures; });
    const Json cloud = Json::Parse(R"({"UserInventory": [{"id": 9, "itemId": 101, "itemCount": "many"}]})");
    // The value "many" does not fit a number column. The import throws for bad data and leaves
    // onSaveFailed silent, since that signal tells the player of a failed save.
    EXPECT_THROW(UserDBManager::ImportFromJSON(cloud), DBValueError);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(RowsInMemory(), before);
    EXPECT_EQ(RowsInFile(), before);
}

TEST_F(AllOrNothingTest, WorkThatSaysNoIsUndoneEvenWhereItWasNotYetSaved) {
    const Rows before = RowsInMemory();
    EXPECT_FALSE(UserDBManager::Transact([] {
        service().AddItemToInventory(LockedTank().idItem, 1000, IncomeItemReasons::Cheat);
        // Changes the record in memory without saving it. Returning false must take back this
        // field as well as the item added through the service.
        profile().battleCount = 12;
        return false;
    }));
    EXPECT_EQ(RowsInMemory(), before);
    EXPECT_EQ(RowsInFile(), before);
    // Asks through the inventory's own lookup too, which has to agree with the restored rows.
    EXPECT_FALSE(inventory().HasItem(LockedTank().idItem));
}

}  // namespace
}  // namespace Quorval
