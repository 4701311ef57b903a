#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/data/storage/SQLiteDB2.h"

namespace Quorval {

/// Makes a real database refuse a chosen row write, as a full disk would, through temporary triggers.
class FailingWrites {
public:
    explicit FailingWrites(SQLiteDB2& database) : connection(*database.Connection()) {
        connection.RunScript(R"(
            PRAGMA foreign_keys = ON;
            CREATE TEMP TABLE plan (writes INTEGER, failing INTEGER, atCommit INTEGER);
            INSERT INTO plan VALUES (0, 0, 0);
            CREATE TEMP TABLE nothing_here (id INTEGER PRIMARY KEY);
            CREATE TEMP TABLE dangling (id REFERENCES nothing_here DEFERRABLE INITIALLY DEFERRED);)");
        for (const std::string& table : TablesOf(connection)) {
            for (const char* verb : {"INSERT", "UPDATE", "DELETE"}) {
                connection.RunScript(fmt::format(R"(
                    CREATE TEMP TRIGGER {0}_{1} BEFORE {1} ON main.{0} BEGIN
                        UPDATE plan SET writes = writes + 1;
                        SELECT RAISE(ABORT, 'disk full') FROM plan WHERE writes = failing OR failing < 0;
                        INSERT INTO dangling SELECT 1 FROM plan WHERE atCommit;
                    END;)",
                                                 table, verb));
            }
        }
    }

    /// Counts from 1 and from now.
    void FailWrite(int nth) { connection.Run("UPDATE plan SET writes = 0, failing = ?, atCommit = 0", nth); }
    void FailCommit() { connection.Run("UPDATE plan SET writes = 0, failing = 0, atCommit = 1"); }
    void FailNothing() { FailWrite(0); }
    /// As a disk that stays full.
    void FailEveryWrite() { FailWrite(-1); }

    /// The rows written, and kept, since the last of the calls above.
    int Writes() {
        auto row = connection.Prepare("SELECT writes FROM plan");
        return row.Step() ? row.Int(0) : 0;
    }

    static std::vector<std::string> TablesOf(Sqlite::Connection& connection) {
        std::vector<std::string> names;
        auto rows = connection.Prepare("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name");
        while (rows.Step()) names.push_back(rows.Text(0));
        return names;
    }

private:
    Sqlite::Connection& connection;
};

}  // namespace Quorval
