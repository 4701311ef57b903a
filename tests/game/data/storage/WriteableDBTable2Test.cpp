/*
 * Checks a table of notes that is kept in memory and stored as one text row for each column of
 * each note. Tests change notes, save them, then reload the table from the file to see what was
 * really stored. FailingWrites counts row writes and makes chosen ones fail, to show that memory
 * and disk agree again after the next successful save.
 */
#include "game/data/storage/WriteableDBTable2.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "tests/game/data/storage/FailingWrites.h"

namespace Quorval {
namespace {

struct Note : WriteableDBRecord {
    std::string text;
    int count = 5;
    bool done = false;

    // The stored name may differ from the field's: count is kept as storedCount, both in the rows
    // and in imported JSON.
    static std::vector<DBFieldInfo> Columns() {
        return {Column("text", &Note::text), Column("storedCount", &Note::count), Column("done", &Note::done)};
    }
};

struct WriteableDBTable2Test : testing::Test {
    WriteableDBTable2Test() {
        database.Open(folder.Path() / "user.db", true);
        Reload();
    }
    // Destroys the old table before loading the new one, so references to notes taken earlier must
    // not be used afterwards.
    void Reload() { notes.emplace(database, "Note").LoadDataFromDisk(); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Note& note : notes->Records()) ids.push_back(note.id);
        return ids;
    }

    Files::TemporaryFolder folder;
    SQLiteDB2 database;
    std::optional<PlayerTable<Note>> notes;
};

TEST_F(WriteableDBTable2Test, StoresOneTextRowForEachColumn) {
    Note& note = notes->MakeNewObject();
    note.text = "'); DROP TABLE Note; -- {0} \"Ёж\"";
    note.done = true;
    note.Save();

    std::string rows;
    for (auto query = database.Query("SELECT * FROM Note ORDER BY field;"); query.Step();) {
        rows += fmt::format("{}|{}|{}\n", query.GetInt("id"), query.GetString("field"), query.GetString("value"));
    }
    // Copied because Reload ends the life of the note.
    const std::string text = note.text;
    EXPECT_EQ(rows, "1|done|True\n1|id|1\n1|storedCount|5\n1|text|" + text + "\n");

    // A column that is no longer known and a row with id 0 are both passed over when loading.
    database.Exec("INSERT INTO Note VALUES (1, 'retired', 'x'), (0, 'text', 'no record');");
    Reload();
    EXPECT_EQ(Ids(), std::vector{1});
    EXPECT_EQ(notes->GetObjectById(1)->text, text);

    database.Exec("UPDATE Note SET value = 'many' WHERE field = 'storedCount';");
    EXPECT_THROW(Reload(), DBError);
}

TEST_F(WriteableDBTable2Test, WritesOnlyWhatChanged) {
    notes->MakeNewObject().Save();
    Reload();
    // Must come after the table exists, since its triggers are set on the tables present at that
    // moment.
    FailingWrites writes(database);
    Note& note = *notes->GetObjectById(1);

    note.Save();
    EXPECT_EQ(writes.Writes(), 0);
    note.count = 6;
    note.Save();
    note.Save();
    EXPECT_EQ(writes.Writes(), 1);
    note.SaveAll();
    // SaveAll writes unchanged columns too: the id and three columns are 4 rows, and with the 1
    // from before that makes 5.
    EXPECT_EQ(writes.Writes(), 5);
}

TEST_F(WriteableDBTable2Test, AFailedSaveIsMadeUpForByTheNext) {
    Note& note = notes->MakeNewObject();
    note.Save();
    FailingWrites writes(database);
    note.text = "new";
    note.count = 6;

    // Two columns have changed, so the first write succeeds and the second fails. The rollback
    // takes back the first as well, and the note must go on treating both as unsaved.
    writes.FailWrite(2);
    EXPECT_THROW(note.Save(), DBError);
    writes.FailCommit();
    EXPECT_THROW(note.Save(), DBError);
    // Unlike Save, Change also puts the field in memory back when the commit fails.
    EXPECT_THROW(note.Change([&] { note.done = true; }), DBError);
    EXPECT_FALSE(note.done);
    EXPECT_FALSE(database.InTransaction());

    writes.FailNothing();
    note.Save();
    Reload();
    EXPECT_EQ(notes->GetObjectById(1)->text, "new");
    EXPECT_EQ(notes->GetObjectById(1)->count, 6);
}

TEST_F(WriteableDBTable2Test, IdsAreNotReused) {
    notes->MakeNewObject().Save();
    notes->MakeNewObject(5).Save();
    // The explicit id 5 does not move the counter, which goes on from 1 to 2.
    EXPECT_EQ(notes->MakeNewObject().id, 2);
    EXPECT_THROW(notes->MakeNewObject(5), std::logic_error);

    Reload();
    notes->DeleteAll();
    // After loading, the counter starts past the highest stored id, 5, and deleting the notes does
    // not lower it.
    EXPECT_EQ(notes->MakeNewObject().id, 6);
}

TEST_F(WriteableDBTable2Test, AnImportReplacesEverythingOrNothing) {
    notes->MakeNewObject().Save();
    notes->ImportFromJSON(
        Json::Parse(R"([{"id": "3", "storedCount": 9, "done": true}, {"text": "no id"}, {"id": 1}, {"id": 3}])"));
    // The entry without an id and the second 3 are skipped, and the order of the import is kept.
    EXPECT_EQ(Ids(), (std::vector{3, 1}));
    const Note* third = notes->GetObjectById(3);

    // A valid entry with id 40 comes before each bad one, so an import that was applied halfway
    // would show.
    for (const char* bad : {"7", R"({"id": "x"})", R"({"id": 0})", R"({"id": 8, "done": "maybe"})"}) {
        EXPECT_ANY_THROW(notes->ImportFromJSON(Json::Parse(fmt::format(R"([{{"id": 40}}, {}])", bad)))) << bad;
        EXPECT_EQ(Ids(), (std::vector{3, 1}));
        EXPECT_EQ(notes->GetObjectById(3), third);
    }
    // One past the highest id, 3: the 40 of the failed imports left no mark.
    EXPECT_EQ(notes->MakeNewObject().id, 4);

    Reload();
    // Loading orders by id, and note 4 is gone because it was not saved.
    EXPECT_EQ(Ids(), (std::vector{1, 3}));
    EXPECT_EQ(notes->GetObjectById(3)->count, 9);
    EXPECT_TRUE(notes->GetObjectById(3)->done);
}

}  // namespace
}  // namespace Quorval
