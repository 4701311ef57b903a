// What saving one changed field of the profile costs, against the least that SQLite needs for a durable write.

#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserRecord.h"
#include "game/data/storage/WriteableDBTable2.h"

namespace Quorval {
namespace {

constexpr int Samples = 500;
constexpr int LargeProfileRecords = 2000;

/// One prepared UPDATE of a table with one row.
class BareCommit {
public:
    explicit BareCommit(const std::filesystem::path& file) {
        UserDBManager::OpenDurably(database, file);
        database.Connection()->RunScript("CREATE TABLE one (value INTEGER); INSERT INTO one VALUES (0);");
        update = database.Connection()->Prepare("UPDATE one SET value = value + 1");
    }

    void operator()() { update->With().Step(); }

private:
    SQLiteDB2 database;
    std::optional<Sqlite::Statement> update;
};

/// The real profile record, in a table padded with further ones.
class ProfileSave {
public:
    ProfileSave(const std::filesystem::path& file, int records) {
        UserDBManager::OpenDurably(database, file);
        table.LoadDataFromDisk();
        database.Atomically([&] {
            while (table.Count() < records) table.MakeNewObject().Save();
            return true;
        });
    }

    void operator()(int coins) {
        UserRecord& user = *table.GetObjectById(1);
        user.coins += coins;
        user.Save();
    }

    int RowsEverWritten() {
        SQLiteQuery2 total = database.Query("SELECT total_changes() AS rows;");
        total.Step();
        return total.GetInt("rows");
    }

private:
    SQLiteDB2 database;
    PlayerTable<UserRecord> table{database, "User"};
};

void Run() {
    const Files::TemporaryFolder folder;
    BareCommit bare(folder.Path() / "bare.db");
    ProfileSave small(folder.Path() / "small.db", 1);
    ProfileSave large(folder.Path() / "large.db", LargeProfileRecords);

    // Taken in turns, so that a busy disk slows all alike. The first rounds only bring the logs to their full size.
    std::vector<double> bareMs, smallMs, largeMs;
    for (int round = -2 * Samples; round < Samples; ++round) {
        if (round == 0) bareMs = smallMs = largeMs = {};
        bareMs.push_back(Bench::Milliseconds(bare));
        smallMs.push_back(Bench::Milliseconds([&] { small(1); }));
        largeMs.push_back(Bench::Milliseconds([&] { large(1); }));
    }
    Bench::Report("save_floor_ms", Bench::Percentile(bareMs, 0.5), "ms");
    Bench::Report("save_ms", Bench::Percentile(smallMs, 0.5), "ms");
    Bench::Report("save_large_profile_ms", Bench::Percentile(largeMs, 0.5), "ms");

    const int rowsBefore = small.RowsEverWritten();
    Bench::Report("save_unchanged_ms", Bench::Milliseconds([&] { small(0); }), "ms");
    Bench::Report("save_unchanged_rows", small.RowsEverWritten() - rowsBefore, "rows");
}

const Bench::Register save{"save", Run};

}  // namespace
}  // namespace Quorval
