#pragma once

#include "game/data/storage/DBFieldInfo.h"
#include "game/data/storage/DBRecord.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quorval {

/// What a table knows of its records' class: how to make one, and which of its fields are stored.
struct DBRowType {
    std::unique_ptr<DBRecord> (*make)() = nullptr;
    std::vector<DBFieldInfo> fields;
    /// Null for a class that is not stored.
    void (*copy)(const DBRecord& from, DBRecord& to) = nullptr;

    /// A stored class lists its columns in `static std::vector<DBFieldInfo> Columns()`; "id" is added as the last.
    template <class Record>
    static DBRowType Of() {
        DBRowType type{[]() -> std::unique_ptr<DBRecord> { return std::make_unique<Record>(); }, {}};
        if constexpr (requires { Record::Columns(); }) {
            type.fields = Record::Columns();
            type.copy = [](const DBRecord& from, DBRecord& to) {
                static_cast<Record&>(to) = static_cast<const Record&>(from);
            };
        }
        type.fields.push_back(Column("id", &DBRecord::id));
        return type;
    }
};

/// Owns records, in insertion order and indexed by id. A record keeps its address for as long as the table holds it.
class DBTable {
public:
    DBTable(std::string tableName, DBRowType rowType);
    DBTable(const DBTable&) = delete;
    DBTable& operator=(const DBTable&) = delete;
    virtual ~DBTable() = default;

    const std::string& TableName() const { return _tableName; }
    int Count() const { return static_cast<int>(_records.size()); }
    const std::vector<DBFieldInfo>& Columns() const { return _rowType.fields; }
    /// Null when the record class has no column of that name.
    const DBFieldInfo* FindColumn(std::string_view name) const;

    /// A record with its class's defaults and this table as its owner. It is not added.
    std::unique_ptr<DBRecord> MakeRecord();
    /// Gives the added record, or null when its id is taken: the first record of an id stays.
    virtual DBRecord* AddRecord(std::unique_ptr<DBRecord> record);

    /// Null when the id is absent. Throws `std::bad_cast` when the record is not a `T`.
    template <class T>
    T* GetRecordById(int id) const {
        const auto found = _recordById.find(id);
        return found == _recordById.end() ? nullptr : &dynamic_cast<T&>(*found->second);
    }

    /// Null when the index is out of range.
    template <class T>
    T* GetRecordByIndex(int index) const {
        return index < 0 || index >= Count() ? nullptr : &dynamic_cast<T&>(*_records[static_cast<size_t>(index)]);
    }

protected:
    /// Hands the record back; null when the id is absent.
    std::unique_ptr<DBRecord> RemoveRecord(int id);
    void SortById();
    /// For stored records only: a copy with the same values and owner, which is not added.
    std::unique_ptr<DBRecord> Clone(const DBRecord& record);
    void CopyValues(const DBRecord& from, DBRecord& to) const { _rowType.copy(from, to); }

    // These two always hold the same records.
    std::vector<std::unique_ptr<DBRecord>> _records;
    std::unordered_map<int, DBRecord*> _recordById;

private:
    std::string _tableName;
    DBRowType _rowType;
};

/// A table seen through its record class. `Base` is constructed from the given arguments followed by the row type.
template <class Record, class Base = DBTable>
class TypedTable : public Base {
public:
    template <class... Args>
    explicit TypedTable(Args&&... args)
        : Base(std::forward<Args>(args)..., DBRowType::Of<std::remove_const_t<Record>>()) {}

    /// A view of `Record&`, in insertion order.
    auto Records() const {
        return std::views::transform(this->_records,
                                     [](const auto& record) -> Record& { return static_cast<Record&>(*record); });
    }

    Record* GetRecordById(int id) const { return Base::template GetRecordById<Record>(id); }
    Record* GetRecordByIndex(int index) const { return Base::template GetRecordByIndex<Record>(index); }

    /// The first record that passes the test, or null.
    template <class Test>
    Record* FindFirst(Test passes) const {
        for (Record& record : Records()) {
            if (passes(record)) return &record;
        }
        return nullptr;
    }

    template <class Test>
    std::vector<Record*> FindAll(Test passes) const {
        std::vector<Record*> found;
        for (Record& record : Records()) {
            if (passes(record)) found.push_back(&record);
        }
        return found;
    }
};

/// A static table of the game database. Its constructor fills it from data assets, and it never changes afterwards.
template <class Record>
using GameTable = TypedTable<const Record>;

}  // namespace Quorval
