#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Sqlite.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class SQLiteDB2;

/// Any failure of a database, a statement or a stored value.
class DBError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value that does not parse under its column's rule: a fault of the data, not of the file.
class DBValueError : public DBError {
public:
    using DBError::DBError;
};

using SqlBlob = std::vector<std::uint8_t>;
/// Everything that can be bound to a parameter.
using SqlValue = std::variant<std::nullptr_t, std::string_view, int, std::int64_t, double, SqlBlob>;

/// A prepared statement whose rows are read by column name, with strict types. It lives until `Release`, its own
/// destruction or the closing of its database, whichever comes first.
class SQLiteQuery2 {
public:
    static constexpr int NextPosition = -1;

    SQLiteQuery2(SQLiteDB2& database, const std::string& sql, const std::vector<SqlValue>& bindArgs = {});
    SQLiteQuery2(const SQLiteQuery2&) = delete;
    SQLiteQuery2& operator=(const SQLiteQuery2&) = delete;
    ~SQLiteQuery2() { Release(); }

    /// True when a row can be read, false when the statement has finished.
    bool Step();
    /// Rows changed by the connection's last finished INSERT, UPDATE or DELETE.
    int ChangeCount() const;
    void Reset();
    void Release() noexcept;

    void BindAt(const SqlValue& value, int position);
    void BindNullAt(int position) { BindAt(nullptr, position); }
    void Bind(const SqlValue& value) { BindAt(value, NextPosition); }
    void BindNull() { BindNullAt(NextPosition); }

    const std::vector<std::string>& Names() const { return columnNames; }
    int GetFieldIndex(std::string_view name) const;
    Sqlite::Type GetFieldType(std::string_view name) const { return columnTypes[GetFieldIndex(name)]; }
    bool IsNULL(std::string_view name) const { return GetFieldType(name) == Sqlite::Type::Null; }
    std::string GetString(std::string_view name);
    int GetInt(std::string_view name);
    std::int64_t GetLong(std::string_view name);
    float GetFloat(std::string_view name);
    double GetDouble(std::string_view name);
    SqlBlob GetBlob(std::string_view name);

private:
    Sqlite::Statement& Live();
    int ColumnOfType(std::string_view name, Sqlite::Type type, std::string_view typeName) const;

    SQLiteDB2* sqlDb;
    std::optional<Sqlite::Statement> vm;
    std::vector<std::string> columnNames;
    std::vector<Sqlite::Type> columnTypes;
    int bindIndex = 1;
};

}  // namespace Quorval
