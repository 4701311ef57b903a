/*
 * Keeps records in memory in step with database rows that hold one field each. Loading fills the
 * records and remembers the stored text of their columns; saving turns the columns back into text
 * and writes those that differ from what is remembered. Writes, deletions and raises of the
 * highest id register undo actions with `OnRollback`, so that memory follows the file when a
 * transaction is lost. New code that changes this state has to register its undo as well, with the
 * value from before the change.
 */
#include "game/data/storage/WriteableDBTable2.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

namespace Quorval {
namespace {

// Only the table's name, which is a constant of the program, is formatted in. Values are bound.
constexpr std::string_view CREATE_TABLE_QUERY =
    "CREATE TABLE IF NOT EXISTS {0} (id INTEGER, field TEXT, value TEXT, PRIMARY KEY (id, field));";
constexpr std::string_view GET_OBJECT_IDS_QUERY = "SELECT DISTINCT id FROM {0} WHERE id > 0 ORDER BY id;";
constexpr std::string_view GET_NORMAL_OBJECT_QUERY = "SELECT id, field, value FROM {0} WHERE id = ?;";
constexpr std::string_view UPDATE_OBJECT_FIELD_QUERY = "UPDATE OR IGNORE {0} SET value = ? WHERE id = ? AND field = ?;";
constexpr std::string_view INSERT_OBJECT_FIELD_QUERY = "INSERT OR IGNORE INTO {0} (id, field, value) VALUES(?, ?, ?);";
constexpr std::string_view DELETE_OBJECT_QUERY = "DELETE FROM {0} WHERE id = ?;";
constexpr std::string_view DELETE_ALL_QUERY = "DELETE FROM {0};";

// A string member is taken without its quotes, any other as its JSON text, so both "7" and 7 give
// the text 7.
std::string MemberText(const Json& member) {
    return member.IsString() ? member.String() : member.Dump();
}

}  // namespace

WriteableDBTable2::WriteableDBTable2(SQLiteDB2& database, std::string tableName, DBRowType rowType)
    : DBTable(std::move(tableName), std::move(rowType)), _database(database) {}

void WriteableDBTable2::LoadDataFromDisk() {
    _database.Exec(CREATE_TABLE_QUERY, {TableName()});
    for (SQLiteQuery2 ids = _database.Query(GET_OBJECT_IDS_QUERY, {TableName()}); ids.Step();) {
        LoadObject(ids.GetInt("id"));
    }
    OnLoadDataFromDiskComplete(false);
}

void WriteableDBTable2::LoadObject(int id) {
    RaiseMaxId(id);
    std::unique_ptr<DBRecord> record = MakeRecord();
    SavedTexts& saved = SavedTextsOf(id);
    for (SQLiteQuery2 rows = _database.Query(GET_NORMAL_OBJECT_QUERY, {TableName()}, {id}); rows.Step();) {
        const DBFieldInfo* column = FindColumn(rows.GetString("field"));
        // A row whose field matches no column is skipped, not deleted.
        if (!column) continue;
        std::string text = rows.GetString("value");
        SetFieldValue(*record, *column, text);
        // The text is remembered as stored, so a column whose `read` spells the same value
        // differently counts as changed at the next save.
        saved[column - Columns().data()] = std::move(text);
    }
    // The rows' key counts, whatever the "id" column says.
    record->id = id;
    AddRecord(std::move(record));
}

void WriteableDBTable2::SaveObject(const DBRecord& record, bool saveOnlyChanged) {
    if (!_database.Connection()) return;

    const SavedTexts& saved = SavedTextsOf(record.id);
    std::vector<std::pair<std::size_t, std::string>> changes;
    for (std::size_t column = 0; column < saved.size(); ++column) {
        std::string text = Columns()[column].read(record);
        // A column without a saved text differs from every text and is written too. With saved
        // texts 3 and 10 and present texts 3 and 12, only the second column is written.
        if (!saveOnlyChanged || saved[column] != text) changes.emplace_back(column, std::move(text));
    }
    if (changes.empty()) return;

    // Asked before `Atomically`, because inside it a transaction is open in either case.
    const bool outermost = !_database.InTransaction();
    const bool written = _database.Atomically([&] {
        for (const auto& [column, text] : changes) WriteField(record.id, column, text);
        return true;
    });
    // A transaction around this one takes the record back itself; alone, the record goes back to what the file holds.
    if (!written && outermost) TakeBackUnsaved(record.id, changes);
}

// Relies on the undo actions of `WriteField` having run already; until then the saved texts are
// the new ones.
void WriteableDBTable2::TakeBackUnsaved(int id, const std::vector<std::pair<std::size_t, std::string>>& changes) {
    const auto found = _recordById.find(id);
    if (found == _recordById.end()) return;
    const SavedTexts& saved = SavedTextsOf(id);
    for (const auto& change : changes) {
        // A column that has never been saved has no text to go back to; the next save writes it.
        if (saved[change.first]) SetFieldValue(*found->second, Columns()[change.first], *saved[change.first]);
    }
}

void WriteableDBTable2::WriteField(int id, std::size_t column, const std::string& text) {
    const std::string& field = Columns()[column].name;
    // When the update touches no row, the field has none yet and is inserted. The values are
    // listed in the order of each query's question marks.
    if (_database.Exec(UPDATE_OBJECT_FIELD_QUERY, {TableName()}, {text, id, field}) == 0) {
        _database.Exec(INSERT_OBJECT_FIELD_QUERY, {TableName()}, {id, field, text});
    }
    // `exchange` stores the new text at once and hands the old one to the undo. The undo looks the
    // entry up by id again, since `Forget` may have erased it in the meantime.
    _database.OnRollback([this, id, column, before = std::exchange(SavedTextsOf(id)[column], text)] {
        SavedTextsOf(id)[column] = before;
    });
}

void WriteableDBTable2::ChangeObject(DBRecord& record, const std::function<void()>& edit) {
    if (!_database.Connection()) return edit();

    _database.Atomically([&] {
        // The copy has to be taken before `edit` runs, or a rollback would bring back the edited
        // values.
        RememberValues(record);
        edit();
        SaveObject(record, true);
        return true;
    });
}

void WriteableDBTable2::DeleteObject(int id) {
    if (!_recordById.contains(id)) return;
    _database.Atomically([&] {
        _database.Exec(DELETE_OBJECT_QUERY, {TableName()}, {id});
        Forget(id);
        return true;
    });
}

void WriteableDBTable2::DeleteAll() {
    _database.Exec(DELETE_ALL_QUERY, {TableName()});
    while (!_records.empty()) Forget(_records.back()->id);
}

void WriteableDBTable2::ImportFromJSON(const std::optional<Json>& tableNode) {
    _database.Atomically([&] {
        DeleteAll();
        if (tableNode) {
            for (const Json& element : tableNode->Items()) ImportObject(element);
        }
        return true;
    });
}

void WriteableDBTable2::ImportObject(const Json& object) {
    if (!object.IsObject()) object.Fail("a record must be an object");
    if (!object.Find("id")) return;

    std::unique_ptr<DBRecord> record = MakeRecord();
    for (const DBFieldInfo& column : Columns()) {
        if (const auto member = object.Find(column.name)) SetFieldValue(*record, column, MemberText(*member));
    }
    // Loading selects only ids above 0, so a record with a lower id would be lost at the next
    // start.
    if (record->id < 1) object.Fail("an id must be 1 or more");
    RaiseMaxId(record->id);
    // If an id occurs twice, the first object stays and the second is dropped. A newly added
    // record has no saved texts, so all its columns are written.
    if (const DBRecord* added = Adopt(std::move(record))) SaveObject(*added, true);
}

void WriteableDBTable2::SetFieldValue(DBRecord& record, const DBFieldInfo& column, std::string_view text) const {
    try {
        column.write(record, text);
    } catch (const FormatError& error) {
        throw DBValueError(fmt::format("DB: {}.{}: {}", TableName(), column.name, error.what()));
    }
}

WriteableDBTable2::SavedTexts& WriteableDBTable2::SavedTextsOf(int id) {
    return _lastSavedRecordFields.try_emplace(id, Columns().size()).first->second;
}

void WriteableDBTable2::RememberValues() {
    for (const auto& record : _records) RememberValues(*record);
}

void WriteableDBTable2::RememberValues(DBRecord& record) {
    _database.OnRollback([this, &record, before = std::shared_ptr(Clone(record))] { CopyValues(*before, record); });
}

int WriteableDBTable2::NextFreeId() {
    // Checked before the addition, which would overflow at the largest int.
    if (_maxId == std::numeric_limits<int>::max()) throw DBError(fmt::format("DB: {} has no id left", TableName()));
    RaiseMaxId(_maxId + 1);
    return _maxId;
}

void WriteableDBTable2::RaiseMaxId(int id) {
    if (id <= _maxId) return;
    _database.OnRollback([this, before = std::exchange(_maxId, id)] { _maxId = before; });
}

DBRecord& WriteableDBTable2::MakeBlankObject(int id) {
    std::unique_ptr<DBRecord> record = MakeRecord();
    record->id = id;
    DBRecord* added = Adopt(std::move(record));
    if (!added) throw std::logic_error(fmt::format("{} already has a record {}", TableName(), id));
    return *added;
}

DBRecord* WriteableDBTable2::Adopt(std::unique_ptr<DBRecord> record) {
    DBRecord* added = AddRecord(std::move(record));
    // Registered only for a record that was really added; otherwise the undo would remove the one
    // that already held the id.
    if (added) _database.OnRollback([this, id = added->id] { RemoveRecord(id); });
    return added;
}

void WriteableDBTable2::Forget(int id) {
    // The position is taken before the removal, so that the undo can put the record back in its
    // old place in the list.
    const auto position = std::ranges::find(_records, id, &DBRecord::id) - _records.begin();
    // Shared only because an undo action has to be copyable.
    const auto removed = std::make_shared<std::unique_ptr<DBRecord>>(RemoveRecord(id));
    _database.OnRollback([this, id, position, removed, saved = SavedTextsOf(id)] {
        _recordById[id] = removed->get();
        _records.insert(_records.begin() + position, std::move(*removed));
        _lastSavedRecordFields[id] = saved;
    });
    _lastSavedRecordFields.erase(id);
}

}  // namespace Quorval
