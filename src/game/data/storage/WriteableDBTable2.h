#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "game/data/storage/DBTable.h"
#include "game/data/storage/SQLiteDB2.h"
#include "game/data/storage/WriteableDBRecord.h"

namespace Quorval {

/// A table of the player's progress. It is stored as rows of (id, field, value), so a new column needs no change
/// of schema. Records made or deleted in a transaction that is lost are unmade or brought back, at the same address.
class WriteableDBTable2 : public DBTable {
public:
    WriteableDBTable2(SQLiteDB2& database, std::string tableName, DBRowType rowType);

    /// Call it once, straight after construction. Throws `DBError`, also for a stored value that does not parse.
    void LoadDataFromDisk();
    /// Does nothing once the database is closed. After a failure the next save writes the same columns again.
    void SaveObject(const DBRecord& record, bool saveOnlyChanged);
    void ChangeObject(DBRecord& record, const std::function<void()>& edit);
    void DeleteObject(int id);
    /// Ids that are handed out afterwards go on above the old ones.
    virtual void DeleteAll();
    /// Replaces all records with the objects of a JSON array, or with none.
    void ImportFromJSON(const std::optional<Json>& tableNode);

    /// Gives every record its present values back if the open transaction is lost.
    void RememberValues();

    /// The table is no part of the cloud profile.
    bool notStoreOnServer = false;

protected:
    virtual void OnLoadDataFromDiskComplete(bool /*reinit*/) {}

    int NextFreeId();
    /// In memory only, until its first save. The id must be free.
    DBRecord& MakeBlankObject(int id);

    SQLiteDB2& _database;

private:
    /// By column index; empty where the file has no row.
    using SavedTexts = std::vector<std::optional<std::string>>;

    void LoadObject(int id);
    void ImportObject(const Json& object);
    void SetFieldValue(DBRecord& record, const DBFieldInfo& column, std::string_view text) const;
    void WriteField(int id, std::size_t column, const std::string& text);
    /// Puts the columns of a save that failed back to their saved texts.
    void TakeBackUnsaved(int id, const std::vector<std::pair<std::size_t, std::string>>& changes);
    SavedTexts& SavedTextsOf(int id);
    void RememberValues(DBRecord& record);
    void RaiseMaxId(int id);
    DBRecord* Adopt(std::unique_ptr<DBRecord> record);
    void Forget(int id);

    int _maxId = 0;
    std::unordered_map<int, SavedTexts> _lastSavedRecordFields;
};

/// A player table seen through its record class.
template <class Record>
class PlayerTable : public TypedTable<Record, WriteableDBTable2> {
public:
    PlayerTable(SQLiteDB2& database, std::string tableName)
        : TypedTable<Record, WriteableDBTable2>(database, std::move(tableName)) {}

    Record* GetObjectById(int id) const { return this->GetRecordById(id); }
    /// A record under the next free id. It is in memory only until its first `Save`.
    Record& MakeNewObject() { return MakeNewObject(this->NextFreeId()); }
    Record& MakeNewObject(int targetId) { return static_cast<Record&>(this->MakeBlankObject(targetId)); }
};

}  // namespace Quorval
