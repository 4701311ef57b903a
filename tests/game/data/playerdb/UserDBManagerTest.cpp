/*
 * Checks how the player database starts, stores, repairs and replaces a profile, working on the
 * real SQLite file between a Stop and a Start of the game. One group of tests edits or corrupts
 * that file and looks at what the next start makes of it. The other logs in under a backend id,
 * waits for the profile check to end, and answers the dialog that offers the server's progress.
 * Throughout, a profile has to be taken over whole or not at all, and the gifts of a first start
 * must be granted exactly once.
 */
#include <cstdlib>

#include "engine/core/Log.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/UserProfileScreenVO.h"
#include "game/framework/dialogs/DialogNotifications.h"
#include "tests/game/data/ProfileTest.h"
#include "tests/game/data/storage/FailingWrites.h"

namespace Quorval {
namespace {

struct UserDBManagerTest : ProfileTest {
    // Runs the script while the game is stopped. The connection is a temporary that closes at the
    // end of its statement, so it is gone before Start opens the file again.
    void EditFileAndRestart(const std::string& sql) {
        Stop();
        Sqlite::Connection(file()).RunScript(sql);
        Start();
    }
};

TEST_F(UserDBManagerTest, AFirstStartEquipsThePlayerAndASecondGrantsNothing) {
    EXPECT_EQ(service().Coins(), settings().startCoins);
    EXPECT_EQ(service().Gems(), settings().startGems);
    EXPECT_EQ(service().Keys(), settings().startKeys);
    EXPECT_EQ(service().Rank(), 1);
    EXPECT_EQ(profile().keysInBankCount, settings().maxKeyInBankCount);
    EXPECT_EQ(profile().maxLeaderBoardPosition, UserRecord::NoLeaderBoardPosition);
    EXPECT_TRUE(UserDBManager::userMissionTable().IsMissionActiveByGroup(UserMissionTable::DailyGroup));
    EXPECT_EQ(service().CurrentDeck(), 0);
    for (int deck = 0; deck < UserTable::DeckCount; ++deck) {
        service().SetCurrentDeck(deck);
        // Each deck gets the start tank in its first place and has its other two places empty.
        EXPECT_EQ(service().TankRecordsDataList(), (std::vector<const TankRecord*>{&StartTank(), nullptr, nullptr}));
    }

    // Quotes, a comment mark, braces and Cyrillic letters would show up a name that is pasted into
    // SQL or a format string, or stored in the wrong encoding.
    const std::string name = "O'Брайен \"{0}\"; --";
    service().SetPlayerName(name);
    user().RemoveCoins(1, OutcomeMoneyReasons::None);
    user().GetKeysFromBank(1, reminders());
    const int cards = inventory().GetItemCount(StartTank().idItem);
    // Place 0 is first place: a player who once was first stays first.
    profile().Change([] { profile().maxLeaderBoardPosition = 0; });
    // One coin and one bank key were spent above, so a start that repeated the gifts or refilled
    // the bank would show in the balances.
    Restart();

    EXPECT_EQ(service().PlayerName(), name);
    EXPECT_EQ(profile().launchCount, 2);
    EXPECT_EQ(profile().maxLeaderBoardPosition, 0);
    EXPECT_EQ(service().Coins(), settings().startCoins - 1);
    EXPECT_EQ(profile().keysInBankCount, settings().maxKeyInBankCount - 1);
    EXPECT_EQ(inventory().GetItemCount(StartTank().idItem), cards);
    EXPECT_EQ(UserDBManager::userMissionTable().Count(), 1);
    EXPECT_TRUE(service().NewTanksList().empty());
}

TEST_F(UserDBManagerTest, AFirstRunThatFailsAtAnyWriteIsGrantedOnceByTheNext) {
    // Gathers what a first start hands out, for comparison as one value. Reading the decks changes
    // the current one, so deck 0 is selected again at the end.
    const auto grants = [] {
        std::vector<std::vector<int>> decks;
        for (int deck = 0; deck < UserTable::DeckCount; ++deck) {
            service().SetCurrentDeck(deck);
            decks.push_back(service().TankList());
        }
        service().SetCurrentDeck(0);
        return std::tuple(service().Coins(), service().Gems(), service().Keys(), profile().keysInBankCount,
                          inventory().GetItemCount(StartTank().idItem), inventory().Count(), decks,
                          UserDBManager::userMissionTable().Count());
    };
    const auto fresh = grants();
    Stop();
    // The table names are read with the game stopped, and the lambda closes its connection before
    // the game starts again.
    const std::vector<std::string> tables = [&] {
        Sqlite::Connection connection(file());
        return FailingWrites::TablesOf(connection);
    }();
    Start();

    // The next start finds an empty file that refuses its Nth write, as a full disk would, and the one after that a
    // sound disk.
    bool failed = true;
    // Each round lets one more write through than the round before. The loop ends with the first
    // round in which no failure is seen, that is, when nth exceeds the number of writes a first
    // start makes.
    for (int nth = 1; failed; ++nth) {
        std::string script = "CREATE TABLE plan (writes INTEGER); INSERT INTO plan VALUES (0);";
        // The tables are emptied before the triggers exist, so these deletions are not counted as
        // writes.
        for (const std::string& table : tables) script += fmt::format("DELETE FROM {};", table);
        for (const std::string& table : tables) {
            for (const char* verb : {"INSERT", "UPDATE", "DELETE"}) {
                // The trigger counts each written row and refuses the one that brings the count to
                // nth. ABORT also takes back what the refused statement added to the counter. With
                // nth = 3, the third single-row write leaves the count at 2, so another one after
                // it is refused as well.
                script += fmt::format(R"(
                    CREATE TRIGGER full_{0}_{1} BEFORE {1} ON {0} BEGIN
                        UPDATE plan SET writes = writes + 1;
                        SELECT RAISE(ABORT, 'disk full') FROM plan WHERE writes = {2};
                    END;)",
                                      table, verb, nth);
            }
        }
        // Faults and log entries from earlier rounds are discarded, so what is read below belongs
        // to this start alone.
        Log::TakeFaults();
        Log::ClearCaptured();
        EditFileAndRestart(script);
        const auto captured = Log::Captured();
        const bool reported = std::ranges::any_of(captured, [](const Log::Entry& entry) {
            return entry.text.find("The progress was not saved") != std::string::npos;
        });
        // A refused write can surface in two ways: the load itself fails, or the game runs on and
        // logs that progress was not saved. Either one means another round is needed.
        failed = UserDBManager::LoadError() || reported;
        ASSERT_TRUE(Log::TakeFaults().empty()) << "write " << nth;

        // The triggers and their counter go, but the rows that the failed start left behind stay
        // for the next start to deal with.
        script = "DROP TABLE plan;";
        for (const std::string& table : tables) {
            for (const char* verb : {"INSERT", "UPDATE", "DELETE"})
                script += fmt::format("DROP TRIGGER full_{}_{};", table, verb);
        }
        EditFileAndRestart(script);
        ASSERT_TRUE(UserDBManager::WasInited()) << "write " << nth;
        ASSERT_EQ(grants(), fresh) << "write " << nth;
        // After a failed start this launch counts as the first. In the last round the start before
        // it succeeded, so this one is the second.
        ASSERT_EQ(profile().launchCount, failed ? 1 : 2) << "write " << nth;
    }
}

TEST_F(UserDBManagerTest, AProfileIsRepairedAndAlwaysHasTheFirstId) {
    // The User table keeps one row for each field, so single values can be damaged. Zero is out of
    // range for these three, and loading raises each to 1.
    EditFileAndRestart("UPDATE User SET value = '0' WHERE field IN ('playerLevel', 'idLevel', 'tankCrew')");
    EXPECT_EQ(std::tuple(service().Rank(), service().SelectedIdLevel(), service().CrewCount()), std::tuple(1, 1, 1));

    // The profile must be found under a foreign id, and the name set afterwards has to be written
    // where the next start reads it.
    EditFileAndRestart("UPDATE User SET id = 7");
    service().SetPlayerName("Kept");
    Restart();
    EXPECT_EQ(service().PlayerName(), "Kept");
}

TEST_F(UserDBManagerTest, AFileThatCannotBeReadIsReportedAndLeftAsItIs) {
    Stop();
    Sqlite::Connection(file()).RunScript("UPDATE User SET value = 'plenty' WHERE field = 'coins'");

    // The list is built before the first pass, so its first entry is a valid database with text in
    // a number field. The second is not a database at all.
    for (const std::string& bytes : {*Files::Read(file()), std::string(500, 'x')}) {
        Files::WriteAtomically(file(), bytes);
        Start();
        EXPECT_TRUE(UserDBManager::LoadError());
        EXPECT_FALSE(UserDBManager::WasInited());
        Stop();
        // Compared after Stop, so neither the failed start nor the shutdown may have written to
        // the file.
        EXPECT_EQ(Files::Read(file()), bytes);
    }
}

/// The profile comes from the game's own backend, in the process.
struct CloudProfileTest : ProfileTest {
    // The space, plus and equals sign have special meanings in URL-encoded text. The word "secret"
    // is what a test below searches the log for.
    static constexpr const char* AccessCode = "a secret+code=";

    void SetUp() override {
        setenv("QUORVAL_PROFILE_CODE", AccessCode, 1);
        // The environment variable, the backend's configuration and its profile folder have to be
        // in place before the game starts.
        Stop();
        std::filesystem::create_directories(folder.Path() / "backend/profiles");
        Files::WriteAtomically(folder.Path() / "backend/backend.json",
                               fmt::format(R"({{"profileAccessCode": "{}"}})", AccessCode));
        Start();
        service().SetBackendId("a1");
        App::Instance->subscribe(NotificationType::ShowDialog, {listener, [this](ShowDialogNotificationParams dialog) {
                                                                    if (dialog.ViewName == ViewName::UserProfileScreen)
                                                                        choice = dialog.Data.Get<UserProfileScreenVO>();
                                                                }});
    }
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    void TearDown() override { unsetenv("QUORVAL_PROFILE_CODE"); }

    // Stores the document as the server's profile for this id, then logs in and steps until the
    // check is over. The file has to exist before SetBackendId, and choice is cleared so that an
    // earlier offer cannot pass for a new one. Afterwards choice is set only if the dialog was
    // shown.
    void LogInAs(const std::string& id, const std::string& document) {
        Files::WriteAtomically(folder.Path() / "backend/profiles" / (id + ".json"), document);
        choice.reset();
        service().SetBackendId(id);
        StepUntil([] { return !UserDBManager::checkingUserProfileOnServer(); });
        Step();
    }

    std::optional<UserProfileScreenVO> choice;
};

TEST_F(CloudProfileTest, ReplacesTheTablesThatItNamesWhenThePlayerChoosesIt) {
    UserDBManager::userPreferredTank().ApplyTank(TankUpgradeTable::StartTankUpgradeId);
    // The id comes as a string, the flag as "True" and the offer options as JSON inside a string,
    // and all of these forms must be accepted.
    LogInAs("b2", R"({"profile": {
        "User": [{"id": "1", "coins": 250, "firstInitDone": "True", "launchCount": 9,
                  "offerOptions": "{\"superStarterPackBuyed\": true}"}],
        "UserInventory": {}, "UserPreferredTank": []}})");
    ASSERT_TRUE(choice);
    // Being offered the old progress changes nothing until the player chooses it.
    EXPECT_EQ(service().Coins(), settings().startCoins);

    choice->OnSelectOldProgress();
    // The offers show the new profile at once, before any restart.
    EXPECT_TRUE(App::Get<IOffersService>().OffersOptionsObject().superStarterPackBuyed);
    Restart();
    EXPECT_EQ(service().Coins(), 250);
    EXPECT_TRUE(profile().profileWasCheckedOnServer);
    // An empty object leaves the inventory empty, and the restart does not hand out the first
    // gifts again. The preferred tank table, given as an empty array, is still expected to hold
    // the one row added above.
    EXPECT_EQ(inventory().Count(), 0);
    EXPECT_EQ(UserDBManager::userPreferredTank().Count(), 1);
    // The document does not name the mission table, so its mission stays.
    EXPECT_EQ(UserDBManager::userMissionTable().Count(), 1);
    for (const Log::Entry& entry : Log::Captured()) EXPECT_EQ(entry.text.find("secret"), std::string::npos);
}

TEST_F(CloudProfileTest, ChangesNothingWhenItIsFaultyOrMissing) {
    // The User part is sound, but the inventory holds an element that is not a record. The dialog
    // still appears, and choosing the profile must then apply neither part: the coins stay as they
    // were instead of becoming 250.
    LogInAs("b2", R"({"profile": {"User": [{"id": 1, "coins": 250}], "UserInventory": [{"id": 1}, "oops"]}})");
    ASSERT_TRUE(choice);
    choice->OnSelectOldProgress();
    EXPECT_EQ(service().Coins(), settings().startCoins);
    EXPECT_TRUE(DBManager::tankUpgradeTable().IsTankOwned(StartTank().id));

    // The server refuses the first id, and the earlier player's document must not be offered in its place.
    const std::pair<const char*, const char*> answers[] = {{"not-an-id", "{}"},
                                                           {"c3", "{"},
                                                           {"d4", "[]"},
                                                           {"e5", R"({"profile": 5})"},
                                                           {"f6", R"({"profile": {"User": 1}})"}};
    for (const auto& [id, document] : answers) {
        LogInAs(id, document);
        EXPECT_FALSE(choice) << id;
    }
}

}  // namespace
}  // namespace Quorval
