/*
 * Keeps records in an owning list and an index by id, and changes both together. New and cloned
 * records come from the row type's maker and stay outside the table until they are added.
 */
#include "game/data/storage/DBTable.h"

namespace Quorval {

DBTable::DBTable(std::string tableName, DBRowType rowType)
    : _tableName(std::move(tableName)), _rowType(std::move(rowType)) {}

const DBFieldInfo* DBTable::FindColumn(std::string_view name) const {
    const auto found = std::ranges::find(_rowType.fields, name, &DBFieldInfo::name);
    return found == _rowType.fields.end() ? nullptr : &*found;
}

std::unique_ptr<DBRecord> DBTable::MakeRecord() {
    auto record = _rowType.make();
    record->_parentTable = this;
    return record;
}

DBRecord* DBTable::AddRecord(std::unique_ptr<DBRecord> record) {
    // The index decides first, so a record with a duplicate id never reaches the list and is
    // destroyed on return.
    if (!_recordById.emplace(record->id, record.get()).second) return nullptr;
    record->_parentTable = this;
    return _records.emplace_back(std::move(record)).get();
}

std::unique_ptr<DBRecord> DBTable::RemoveRecord(int id) {
    if (_recordById.erase(id) == 0) return nullptr;
    // The search goes by the record's own id, which therefore must not change while the table
    // holds it.
    const auto found = std::ranges::find_if(_records, [id](const auto& record) { return record->id == id; });
    auto record = std::move(*found);
    _records.erase(found);
    return record;
}

std::unique_ptr<DBRecord> DBTable::Clone(const DBRecord& record) {
    auto copy = MakeRecord();
    CopyValues(record, *copy);
    return copy;
}

void DBTable::SortById() {
    // Only the owning pointers move, so the index and outside pointers stay valid.
    std::ranges::sort(_records, {}, [](const auto& record) { return record->id; });
}

}  // namespace Quorval
