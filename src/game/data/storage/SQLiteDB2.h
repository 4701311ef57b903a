#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/data/storage/SQLiteQuery2.h"

namespace Quorval {

/// Fills a `{0}`, `{1}`, ... of a statement's text. Quotes in a string are doubled; still, whatever comes from
/// outside the program belongs among the bound values instead.
using SqlFormatArg = std::variant<std::string_view, int>;

/// One database file. Nested transactions merge into the outermost one, which alone commits or rolls back.
/// Every failure is a `DBError`.
class SQLiteDB2 {
public:
    SQLiteDB2() = default;
    SQLiteDB2(const SQLiteDB2&) = delete;
    SQLiteDB2& operator=(const SQLiteDB2&) = delete;
    ~SQLiteDB2() { Dispose(); }

    /// Also reads from the file, so that one which is no database is refused here.
    void Open(const std::filesystem::path& filename, bool createIfNotExist);
    void Close() noexcept;
    /// Closes for good.
    void Dispose() noexcept;
    /// Null while closed.
    Sqlite::Connection* Connection() { return _db ? &*_db : nullptr; }

    /// Steps the statement once and returns how many rows it changed.
    int Exec(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs = {},
             const std::vector<SqlValue>& queryBindArgs = {});
    SQLiteQuery2 Query(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs = {},
                       const std::vector<SqlValue>& queryBindArgs = {});

    void BeginTransaction();
    /// A commit that fails rolls back before it throws.
    void EndTransaction();
    void RollbackTransaction();
    bool InTransaction() const { return _transactions > 0; }

    /// Runs `work` in a transaction, which is kept if it returns true. If it returns false or throws, the outermost
    /// transaction is lost as a whole, even when a caller in between carries on. Returns whether the work stands.
    /// A `DBError` that ends the outermost transaction goes to the failure handler instead, when there is one; a
    /// `DBValueError` is still thrown.
    bool Atomically(const std::function<bool()>& work);
    /// For a file that the program goes on without when a write fails, such as on a full disk. Null throws again.
    void SetFailureHandler(std::function<void(const DBError&)> handler) { _failureHandler = std::move(handler); }

    /// Takes back a change in memory if the open transaction is lost; the latest is undone first.
    void OnRollback(std::function<void()> undo);
    /// Holds `action` back until the open transaction is safe in the file. Outside of one it runs at once.
    void AfterCommit(std::function<void()> action);

private:
    friend class SQLiteQuery2;

    Sqlite::Connection& ReadyConnection();
    static std::string PrepareQuery(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs);
    void RegisterQuery(SQLiteQuery2& query) { _currentQueries.push_back(&query); }
    void UnregisterQuery(SQLiteQuery2& query) { std::erase(_currentQueries, &query); }
    bool Transactionally(const std::function<bool()>& work);
    void Commit();
    /// Leaves one level of the transaction without keeping it.
    void Abandon() noexcept;
    void Undo() noexcept;

    std::optional<Sqlite::Connection> _db;
    std::vector<SQLiteQuery2*> _currentQueries;
    int _transactions = 0;
    bool _disposed = false;
    /// An inner level was abandoned, so the outermost one may not commit.
    bool _doomed = false;
    std::vector<std::function<void()>> _undoActions;
    std::vector<std::function<void()>> _commitActions;
    std::function<void(const DBError&)> _failureHandler;
};

}  // namespace Quorval
