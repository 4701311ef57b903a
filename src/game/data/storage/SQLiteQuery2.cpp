/*
 * Wraps one prepared statement: values are bound by position, `Step` moves to a row and notes its
 * column names and types, and the getters look columns up by name in those notes. Errors of the
 * SQLite layer are turned into `DBError` on the way out. The database keeps a list of its live
 * queries and can release them when it closes, after which using the statement throws.
 */
#include "game/data/storage/SQLiteQuery2.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "game/data/storage/SQLiteDB2.h"

namespace Quorval {
namespace {

/// In the order of `SqlValue`'s alternatives.
constexpr std::array<std::string_view, std::variant_size_v<SqlValue>> BindFailures = {
    "SQLite fail to bind null error: ",         "SQLite fail to bind string with error: ",
    "SQLite fail to bind integer with error: ", "SQLite fail to bind integer64 with error: ",
    "SQLite fail to bind double with error: ",  "SQLite fail to bind blob with error: ",
};

// Passes the call's result through and puts the prefix before SQLite's own message, so the error
// tells which stage failed.
template <class Call>
auto Explained(std::string_view prefix, Call call) {
    try {
        return call();
    } catch (const Sqlite::Error& error) {
        throw DBError(std::string(prefix) + error.what());
    }
}

}  // namespace

SQLiteQuery2::SQLiteQuery2(SQLiteDB2& database, const std::string& sql, const std::vector<SqlValue>& bindArgs)
    : sqlDb(&database) {
    vm = Explained("Error with prepare query! error:", [&] { return database.ReadyConnection().Prepare(sql); });
    for (const SqlValue& value : bindArgs) Bind(value);
    // Registered last: if preparing or binding throws, the object never comes to exist, and the
    // database must not be left with a pointer to it.
    database.RegisterQuery(*this);
}

bool SQLiteQuery2::Step() {
    if (!Explained("SQLite step fail! error: ", [&] { return Live().Step(); })) return false;

    columnNames.clear();
    columnTypes.clear();
    // Read again for each row, because SQLite types belong to values, not columns: the same column
    // can hold an integer in one row and NULL in the next.
    for (int column = 0; column < vm->ColumnCount(); ++column) {
        columnNames.push_back(vm->ColumnName(column));
        columnTypes.push_back(vm->ColumnType(column));
    }
    return true;
}

int SQLiteQuery2::ChangeCount() const {
    // The count belongs to the connection, not to this statement, so ask right after the step,
    // before another statement changes rows.
    return vm ? sqlDb->ReadyConnection().Changes() : 0;
}

void SQLiteQuery2::Reset() {
    bindIndex = 1;
    Live().Reset();
}

void SQLiteQuery2::Release() noexcept {
    // Makes a second release harmless, for instance when the database has closed first.
    if (!vm) return;
    sqlDb->UnregisterQuery(*this);
    vm.reset();
}

void SQLiteQuery2::BindAt(const SqlValue& value, int position) {
    // Only binds without a position advance the counter: after a reset, two of them fill positions
    // 1 and 2, while an explicit position leaves it alone.
    if (position == NextPosition) position = bindIndex++;
    Explained(BindFailures[value.index()],
              [&] { std::visit([&](const auto& held) { Live().Bind(position, held); }, value); });
}

int SQLiteQuery2::GetFieldIndex(std::string_view name) const {
    // If two columns share a name, the first one wins.
    const auto found = std::ranges::find(columnNames, name);
    if (found == columnNames.end()) throw DBError(fmt::format("SQLite unknown field name: {}", name));
    return static_cast<int>(found - columnNames.begin());
}

std::string SQLiteQuery2::GetString(std::string_view name) {
    return Live().Text(ColumnOfType(name, Sqlite::Type::Text, "string"));
}

int SQLiteQuery2::GetInt(std::string_view name) {
    return Live().Int(ColumnOfType(name, Sqlite::Type::Integer, "int"));
}

std::int64_t SQLiteQuery2::GetLong(std::string_view name) {
    return Live().Int64(ColumnOfType(name, Sqlite::Type::Integer, "long"));
}

float SQLiteQuery2::GetFloat(std::string_view name) {
    return static_cast<float>(Live().Double(ColumnOfType(name, Sqlite::Type::Float, "float")));
}

double SQLiteQuery2::GetDouble(std::string_view name) {
    return Live().Double(ColumnOfType(name, Sqlite::Type::Float, "double"));
}

SqlBlob SQLiteQuery2::GetBlob(std::string_view name) {
    return Live().Blob(ColumnOfType(name, Sqlite::Type::Blob, "byte[]"));
}

Sqlite::Statement& SQLiteQuery2::Live() {
    if (!vm) throw DBError("DB: the statement has been released");
    return *vm;
}

int SQLiteQuery2::ColumnOfType(std::string_view name, Sqlite::Type type, std::string_view typeName) const {
    const int column = GetFieldIndex(name);
    // Nothing is converted: `GetDouble` on an integer 5 or on NULL throws, where SQLite itself
    // would give 5.0 or 0.0.
    if (columnTypes[column] != type) {
        throw DBError(fmt::format("SQLite wrong field type (expecting {}) : {}", typeName, name));
    }
    return column;
}

}  // namespace Quorval
