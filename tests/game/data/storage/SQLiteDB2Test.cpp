/*
 * Runs the database wrapper against a real file in a temporary folder. Most checks open a table,
 * write through the wrapper and then count rows over a second connection, which shows what has
 * truly reached the file. Transactions nest by depth: only the outermost one commits, and a
 * failure at an inner level dooms the whole.
 */
#include "game/data/storage/SQLiteDB2.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace Quorval {
namespace {

// Catches DBError alone, so an exception of another type still fails the test. The fixed text for
// success lets a missing failure show up as a plain mismatch of strings.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const DBError& error) {
        return error.what();
    }
    return "no failure";
}

struct SQLiteDB2Test : testing::Test {
    void OpenWithTable() {
        database.Open(file, true);
        database.Exec("CREATE TABLE t (name TEXT, number INTEGER);");
    }
    void Insert() { database.Exec("INSERT INTO t VALUES ('x', 1);"); }
    // A separate connection cannot see the uncommitted rows of the wrapper's own one, so this
    // counts committed rows even while a transaction is open.
    int CommittedRows() {
        Sqlite::Connection other(file);
        auto row = other.Prepare("SELECT count(*) FROM t");
        row.Step();
        return row.Int(0);
    }

    // The order of these fields matters: the path is built from the folder, and the database is
    // destroyed first, before the folder that holds its file.
    Files::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "test.db";
    SQLiteDB2 database;
};

TEST_F(SQLiteDB2Test, OpenRefusesWhatItCannotUseAndLeavesItAlone) {
    const std::string named = "DB: '" + file.string() + "' ";
    EXPECT_EQ(FailureOf([&] { database.Open(file, false); }), named + "no such db");
    EXPECT_EQ(FailureOf([&] { database.BeginTransaction(); }), "DB: not ready");

    // 200 letters are no database. Open must refuse them even when it may create a file, keep no
    // connection and leave the content untouched.
    const std::string letter(200, 'a');
    Files::WriteAtomically(file, letter);
    EXPECT_THROW(database.Open(file, true), DBError);
    EXPECT_EQ(database.Connection(), nullptr);
    EXPECT_EQ(Files::Read(file), letter);

    std::filesystem::remove(file);
    database.Open(file, true);
    EXPECT_EQ(FailureOf([&] { database.Open(file, true); }), named + "already opened");
    // The refused second Open must not cost the connection that is already there.
    EXPECT_NE(database.Connection(), nullptr);
}

TEST_F(SQLiteDB2Test, ValuesAreQuotedOrBoundAndReadStrictly) {
    OpenWithTable();
    // The braces are filled into the SQL text with quotes escaped, and a filled-in {0} is not
    // expanded again. The question mark is bound as a value. The result is the number of rows
    // changed.
    EXPECT_EQ(database.Exec("INSERT INTO {0} VALUES ('{1}', ?);", {"t", "O'Brien {0}"}, {7}), 1);
    // Bound as a value, the text is only compared with names and matches none, so no row changes.
    EXPECT_EQ(database.Exec("UPDATE t SET number = 0 WHERE name = ?;", {}, {"' OR 1 --"}), 0);

    SQLiteQuery2 rows = database.Query("SELECT name, number, NULL AS empty FROM t;");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.GetString("name"), "O'Brien {0}");
    EXPECT_EQ(rows.GetInt("number"), 7);
    EXPECT_TRUE(rows.IsNULL("empty"));
    EXPECT_EQ(FailureOf([&] { rows.GetString("number"); }), "SQLite wrong field type (expecting string) : number");
    EXPECT_EQ(FailureOf([&] { rows.GetInt("Number"); }), "SQLite unknown field name: Number");

    database.Close();
    EXPECT_THROW(rows.Step(), DBError);
}

TEST_F(SQLiteDB2Test, OnlyTheOutermostTransactionCommitsOrRollsBack) {
    OpenWithTable();
    EXPECT_EQ(FailureOf([&] { database.EndTransaction(); }), "DB: unexpected EndTransaction");

    database.BeginTransaction();
    database.BeginTransaction();
    Insert();
    database.EndTransaction();
    // The inner end only lowers the depth, so nothing is committed yet.
    EXPECT_EQ(CommittedRows(), 0);
    database.EndTransaction();
    EXPECT_EQ(CommittedRows(), 1);

    database.BeginTransaction();
    database.BeginTransaction();
    Insert();
    // The refused inner rollback still marks the transaction as failed, so the EndTransaction
    // after it throws as well. The next insert then stands outside a transaction and commits by
    // itself: 1 row from before plus 1 makes 2.
    EXPECT_EQ(FailureOf([&] { database.RollbackTransaction(); }), "DB: you can't use nested rollback");
    EXPECT_THROW(database.EndTransaction(), DBError);
    Insert();
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(SQLiteDB2Test, AnInnerFailureThatIsIgnoredStillLosesTheWhole) {
    OpenWithTable();
    std::string calls;
    EXPECT_FALSE(database.Atomically([&] {
        Insert();
        database.OnRollback([&] { calls += "first "; });
        database.OnRollback([&] { calls += "second "; });
        database.AfterCommit([&] { calls += "committed "; });
        // The false result is dropped here and the outer action returns true, yet the whole is
        // rolled back. The undo actions run newest first, and the commit action does not run.
        database.Atomically([] { return false; });
        return true;
    }));
    EXPECT_EQ(calls, "second first ");
    EXPECT_EQ(CommittedRows(), 0);
}

TEST_F(SQLiteDB2Test, NoWriteSlipsThroughAfterSqliteHasRolledBackByItself) {
    OpenWithTable();
    // RAISE(ROLLBACK) ends SQLite's transaction while the wrapper still has one open. Unless it
    // refuses further writes, the next insert would commit on its own.
    database.Exec("CREATE TRIGGER full BEFORE DELETE ON t BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END;");
    database.BeginTransaction();
    Insert();
    EXPECT_THROW(database.Exec("DELETE FROM t;"), DBError);
    EXPECT_THROW(Insert(), DBError);
    database.RollbackTransaction();
    EXPECT_EQ(CommittedRows(), 0);
}

TEST_F(SQLiteDB2Test, AFullDiskGoesToTheFailureHandlerAndKeepsTheFileAsItWas) {
    OpenWithTable();
    Insert();
    std::vector<std::string> failures;
    database.SetFailureHandler([&](const DBError& error) { failures.emplace_back(error.what()); });
    // No page may be added to the file: a true SQLITE_FULL.
    database.Exec("PRAGMA max_page_count = 2;");
    int undone = 0;
    EXPECT_FALSE(database.Atomically([&] {
        database.OnRollback([&] { ++undone; });
        // The long text needs pages beyond the limit. The temporary string lives until the end of
        // the statement, so the view stays valid during the call.
        database.Exec("INSERT INTO t VALUES (?, 2);", {}, {std::string_view(std::string(100'000, 'x'))});
        return true;
    }));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("full"), std::string::npos) << failures[0];
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(CommittedRows(), 1);

    // The connection is still good for what fits.
    EXPECT_TRUE(database.Atomically([&] { return Insert(), true; }));
    EXPECT_EQ(CommittedRows(), 2);
}

}  // namespace
}  // namespace Quorval
