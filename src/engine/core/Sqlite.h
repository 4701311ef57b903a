#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Sqlite {

/// Any failure of the database: `what()` is SQLite's message.
class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// SQLite's primary result code.
    int Code() const { return code; }
    /// The file is damaged or is no database at all, so trying again will not help.
    bool IsCorruption() const;

private:
    int code;
};

/// The storage class of a value, numbered as SQLite numbers it.
enum class Type { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 };

/// A prepared statement. Parameters count from 1 and columns from 0; bound values are copied.
class Statement {
public:
    void Bind(int position, int value) { Bind(position, std::int64_t{value}); }
    void Bind(int position, std::int64_t value);
    void Bind(int position, double value);
    void Bind(int position, std::string_view value);
    void Bind(int position, std::span<const std::uint8_t> value);
    void Bind(int position, std::nullptr_t);
    void Bind(int position, const char* value) { Bind(position, std::string_view(value)); }

    /// Starts the statement afresh with these values as its parameters.
    template <class... Values>
    Statement& With(const Values&... values) {
        Reset();
        [[maybe_unused]] int position = 0;
        (Bind(++position, values), ...);
        return *this;
    }

    /// True when a row can be read, false when the statement has finished.
    bool Step();
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    Type ColumnType(int column) const;
    int Int(int column) const { return static_cast<int>(Int64(column)); }
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    friend class Connection;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Statement(sqlite3_stmt* statement) : handle(statement) {}
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

enum class OpenMode { ReadOnly, ReadWrite, Create };

/// An open database file. It is really closed once its last statement has gone too.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file, OpenMode mode = OpenMode::Create);

    /// Prepares one statement and binds the values to its parameters.
    template <class... Values>
    Statement Prepare(std::string_view sql, const Values&... values) {
        Statement statement = Compile(sql);
        statement.With(values...);
        return statement;
    }

    /// Runs one statement to its end and returns `Changes()`.
    template <class... Values>
    int Run(std::string_view sql, const Values&... values) {
        Statement statement = Prepare(sql, values...);
        while (statement.Step()) {
        }
        return Changes();
    }

    /// Runs several statements that take no parameters.
    void RunScript(const std::string& sql);

    /// Rows changed by the last finished INSERT, UPDATE or DELETE.
    int Changes() const;
    std::int64_t LastInsertId() const;
    bool InTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    Statement Compile(std::string_view sql);

    std::unique_ptr<sqlite3, Closer> handle;
};

/// Undoes everything since its construction unless `Commit` was called. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Connection& connection;
    bool committed = false;
};

}  // namespace Engine::Sqlite
