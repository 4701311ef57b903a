/*
 * Wraps SQLite's C interface so that handles close themselves and failed calls turn into Error
 * exceptions. A Connection opens the file and compiles SQL into Statements; a Statement takes its
 * parameters, is stepped row by row, and gives out the columns of the row it stands on. Column
 * values can be read only after a Step that returned true and before the next Step or Reset.
 * Transaction adds scopes that roll back by themselves, built from savepoints on the same
 * connection.
 */
#include "engine/core/Sqlite.h"

#include <sqlite3.h>

#include "engine/core/Files.h"

namespace Engine::Sqlite {
namespace {

// How long SQLite keeps retrying while another connection holds the lock, before the call fails
// with SQLITE_BUSY.
constexpr int BusyTimeoutMs = 2000;

// The message belongs to the connection and is overwritten by later calls on it, so Error copies
// it here at once. Without a connection only the general text for the code is left.
[[noreturn]] void Throw(sqlite3* database, int result) {
    throw Error(result, database ? sqlite3_errmsg(database) : sqlite3_errstr(result));
}

int FlagsOf(OpenMode mode) {
    if (mode == OpenMode::ReadOnly) return SQLITE_OPEN_READONLY;
    // Without the create flag, opening a file that does not exist fails.
    return SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
}

/// A database holds accounts or progress, which are nobody else's business. SQLite gives its journals the mode of the
/// database, so those made from now on are private too.
void KeepPrivate(const std::filesystem::path& file, OpenMode mode) {
    // An empty name and special names such as ":memory:" have no lasting file to protect.
    if (mode == OpenMode::ReadOnly || file.empty() || file.native().starts_with(':')) return;
    for (const std::string_view journal : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path part = file.native() + std::string(journal);
        std::error_code missing;
        // The empty suffix is the database itself, which Create mode handles even before it
        // exists. Journals are touched only where they are already there.
        const bool made = journal.empty() && mode == OpenMode::Create;
        if (made || std::filesystem::exists(part, missing)) Files::KeepPrivate(part);
    }
}

}  // namespace

bool Error::IsCorruption() const {
    // Comparing with primary codes is enough, because extended result codes are not switched on
    // for the connection.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Statement::Check(int result) const {
    // A position outside the statement's parameters ends here as SQLITE_RANGE, and binding to a
    // statement in mid-run as SQLITE_MISUSE, which is why With resets first.
    if (result != SQLITE_OK) Throw(sqlite3_db_handle(handle.get()), result);
}

void Statement::Bind(int position, std::int64_t value) {
    Check(sqlite3_bind_int64(handle.get(), position, value));
}

void Statement::Bind(int position, double value) {
    Check(sqlite3_bind_double(handle.get(), position, value));
}

void Statement::Bind(int position, std::string_view value) {
    // SQLite takes a null pointer for NULL, and an empty view may hold one.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text before it returns, so the view may point to a
    // temporary.
    Check(sqlite3_bind_text64(handle.get(), position, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Bind(int position, std::span<const std::uint8_t> value) {
    // A null pointer would bind NULL here as well, so an empty span becomes a blob of length zero.
    Check(value.empty() ? sqlite3_bind_zeroblob(handle.get(), position, 0)
                        : sqlite3_bind_blob64(handle.get(), position, value.data(), value.size(), SQLITE_TRANSIENT));
}

void Statement::Bind(int position, std::nullptr_t) {
    Check(sqlite3_bind_null(handle.get(), position));
}

bool Statement::Step() {
    const int result = sqlite3_step(handle.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Throw(sqlite3_db_handle(handle.get()), result);
    return result == SQLITE_ROW;
}

void Statement::Reset() {
    // Its result only repeats the error of the last step, which has been thrown already.
    sqlite3_reset(handle.get());
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(handle.get());
}

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(handle.get(), column);
    return name ? name : "";
}

Type Statement::ColumnType(int column) const {
    // Ask before reading the value: a read that converts it leaves the reported type undefined.
    return static_cast<Type>(sqlite3_column_type(handle.get(), column));
}

std::int64_t Statement::Int64(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

double Statement::Double(int column) const {
    return sqlite3_column_double(handle.get(), column);
}

std::string Statement::Text(int column) const {
    // The text has to be fetched before its length, since fetching may convert the value and
    // change its size. NULL gives a null pointer and length 0, and so an empty string.
    const auto* text = sqlite3_column_text(handle.get(), column);
    return {text, text + sqlite3_column_bytes(handle.get(), column)};
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(handle.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(handle.get(), column)};
}

void Connection::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

Connection::Connection(const std::filesystem::path& file, OpenMode mode) {
    KeepPrivate(file, mode);
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &database, FlagsOf(mode), nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // closes it when the constructor throws.
    handle.reset(database);
    if (result != SQLITE_OK) Throw(database, result);
    sqlite3_busy_timeout(database, BusyTimeoutMs);
}

Statement Connection::Compile(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(handle.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK) Throw(handle.get(), result);
    // Blank text or a lone comment compiles without an error but yields no statement.
    if (!statement) throw Error(SQLITE_MISUSE, "the statement is empty");
    return Statement(statement);
}

void Connection::RunScript(const std::string& sql) {
    // Execution stops at the first failing statement, and what earlier ones did stays unless a
    // transaction around them undoes it.
    const int result = sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) Throw(handle.get(), result);
}

int Connection::Changes() const {
    return sqlite3_changes(handle.get());
}

std::int64_t Connection::LastInsertId() const {
    return sqlite3_last_insert_rowid(handle.get());
}

bool Connection::InTransaction() const {
    return sqlite3_get_autocommit(handle.get()) == 0;
}

Transaction::Transaction(Connection& connection) : connection(connection) {
    // Nested scopes can share one name, because SQLite looks for the most recent savepoint that
    // bears it. Outside a transaction the savepoint starts one.
    connection.RunScript("SAVEPOINT scope");
}

Transaction::~Transaction() {
    if (committed) return;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        connection.RunScript("ROLLBACK TO scope; RELEASE scope");
    } catch (const Error&) {
        // After a full disk or an I/O error SQLite has rolled back by itself, and the savepoint is gone.
    }
}

void Transaction::Commit() {
    connection.RunScript("RELEASE scope");
    // Set only after the release has succeeded; if that throws, the destructor still rolls back.
    committed = true;
}

}  // namespace Engine::Sqlite
