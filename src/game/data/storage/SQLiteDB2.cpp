/*
 * Runs statements on one database file and keeps memory in step with it. Statements pass through
 * `Query`, which checks that SQLite still has the transaction this class believes is open. A
 * counter tracks nesting: only the outermost level sends BEGIN, COMMIT or ROLLBACK, and an
 * abandoned inner level dooms the whole. Undo actions run when the transaction is lost, commit
 * actions once it is saved.
 */
#include "game/data/storage/SQLiteDB2.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <utility>

namespace Quorval {
namespace {

constexpr const char* TransactionLost = "DB: the transaction was rolled back";

std::string SqlText(int number) {
    return std::to_string(number);
}

// Turns "it's" into "it''s". The surrounding quotes are not added, so the statement's text must
// have them.
std::string SqlText(std::string_view text) {
    std::string doubled;
    for (const char letter : text) doubled.append(letter == '\'' ? 2 : 1, letter);
    return doubled;
}

}  // namespace

void SQLiteDB2::Open(const std::filesystem::path& filename, bool createIfNotExist) {
    const auto failure = [&](std::string_view what) {
        return DBError(fmt::format("DB: '{}' {}", filename.string(), what));
    };
    if (_db) throw failure("already opened");
    if (_disposed) throw failure("open error");
    std::error_code unreadable;
    if (!createIfNotExist && !std::filesystem::exists(filename, unreadable)) throw failure("no such db");

    try {
        _db.emplace(filename, createIfNotExist ? Sqlite::OpenMode::Create : Sqlite::OpenMode::ReadWrite);
    } catch (const Sqlite::Error&) {
        throw failure("open error");
    }
    try {
        Exec(R"(PRAGMA encoding = "UTF-8";)");
        Exec("SELECT count(*) FROM sqlite_master;");
    } catch (const DBError&) {
        Close();
        throw;
    }
}

// Queries are released while their connection still exists, and each release takes the query off
// the list, which ends the loop. An open transaction is undone next, since its ROLLBACK needs the
// connection too.
void SQLiteDB2::Close() noexcept {
    while (!_currentQueries.empty()) _currentQueries.back()->Release();
    if (InTransaction()) Undo();
    _db.reset();
}

void SQLiteDB2::Dispose() noexcept {
    Close();
    _disposed = true;
}

int SQLiteDB2::Exec(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs,
                    const std::vector<SqlValue>& queryBindArgs) {
    SQLiteQuery2 query = Query(queryFormat, queryFormatArgs, queryBindArgs);
    query.Step();
    return query.ChangeCount();
}

SQLiteQuery2 SQLiteDB2::Query(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs,
                              const std::vector<SqlValue>& queryBindArgs) {
    // After a full disk or an I/O error SQLite rolls back by itself; a further write would then commit alone.
    if (InTransaction() && !ReadyConnection().InTransaction()) throw DBError(TransactionLost);
    return SQLiteQuery2(*this, PrepareQuery(queryFormat, queryFormatArgs), queryBindArgs);
}

std::string SQLiteDB2::PrepareQuery(std::string_view queryFormat, const std::vector<SqlFormatArg>& queryFormatArgs) {
    // Without arguments the text skips the formatter, so braces in it stay as they are.
    if (queryFormatArgs.empty()) return std::string(queryFormat);

    fmt::dynamic_format_arg_store<fmt::format_context> texts;
    for (const SqlFormatArg& argument : queryFormatArgs) {
        texts.push_back(std::visit([](auto value) { return SqlText(value); }, argument));
    }
    return fmt::vformat(queryFormat, texts);
}

void SQLiteDB2::BeginTransaction() {
    ReadyConnection();
    // BEGIN runs while the count is still 0; otherwise `Query` would take the transaction for
    // lost. If it throws, the count stays 0.
    if (!InTransaction()) Exec("BEGIN;");
    ++_transactions;
}

void SQLiteDB2::EndTransaction() {
    ReadyConnection();
    if (!InTransaction()) throw DBError("DB: unexpected EndTransaction");
    if (_transactions > 1) {
        --_transactions;
        return;
    }
    // The count is back at 0 after this, so a transaction that an action starts is a new outermost
    // one.
    Commit();
    // The actions may start transactions of their own.
    for (const auto& action : std::exchange(_commitActions, {})) action();
}

void SQLiteDB2::RollbackTransaction() {
    ReadyConnection();
    if (!InTransaction()) throw DBError("DB: unexpected RollbackTransaction");
    // Abandoning comes before the nesting check, so a nested call has already doomed the outer
    // transaction when it throws.
    Abandon();
    if (InTransaction()) throw DBError("DB: you can't use nested rollback");
}

bool SQLiteDB2::Atomically(const std::function<bool()>& work) {
    // Inside an open transaction the error passes through instead, so that each outer level
    // abandons its part before the outermost one reports it.
    if (_failureHandler && !InTransaction()) {
        try {
            return Transactionally(work);
        } catch (const DBValueError&) {
            throw;
        } catch (const DBError& error) {
            _failureHandler(error);
            return false;
        }
    }
    return Transactionally(work);
}

bool SQLiteDB2::Transactionally(const std::function<bool()>& work) {
    BeginTransaction();
    bool kept = false;
    try {
        // Work that succeeds is still not kept if an inner level failed. With two levels open, an
        // inner false lowers the count from 2 to 1 and sets `_doomed`; the outer work may return
        // true, but everything is rolled back.
        kept = work() && !_doomed;
    } catch (...) {
        Abandon();
        throw;
    }
    if (kept) {
        EndTransaction();
    } else {
        Abandon();
    }
    return kept;
}

void SQLiteDB2::OnRollback(std::function<void()> undo) {
    // Outside a transaction the undo is dropped, as there is nothing that could be lost.
    if (InTransaction()) _undoActions.push_back(std::move(undo));
}

void SQLiteDB2::AfterCommit(std::function<void()> action) {
    if (InTransaction()) {
        _commitActions.push_back(std::move(action));
    } else {
        action();
    }
}

Sqlite::Connection& SQLiteDB2::ReadyConnection() {
    if (!_db) throw DBError("DB: not ready");
    return *_db;
}

void SQLiteDB2::Commit() {
    try {
        // Reached when the outer level is ended by hand after an inner one was abandoned; the
        // throw leads to the rollback below.
        if (_doomed) throw DBError(TransactionLost);
        Exec("COMMIT;");
    } catch (const DBError&) {
        Undo();
        throw;
    }
    _transactions = 0;
    _undoActions.clear();
}

void SQLiteDB2::Abandon() noexcept {
    if (_transactions > 1) {
        --_transactions;
        _doomed = true;
    } else if (InTransaction()) {
        Undo();
    }
}

void SQLiteDB2::Undo() noexcept {
    // Zeroed before the ROLLBACK, because `Query` would refuse it if SQLite had already ended the
    // transaction itself.
    _transactions = 0;
    _doomed = false;
    try {
        Exec("ROLLBACK;");
    } catch (const DBError&) {
        // SQLite has rolled back by itself.
    }
    _commitActions.clear();
    // Runs after the rollback, newest first: if a value went from 1 to 2 to 3, it returns to 2 and
    // then 1. An undo action must not throw, since that would end the program here.
    for (; !_undoActions.empty(); _undoActions.pop_back()) _undoActions.back()();
}

}  // namespace Quorval
