#pragma once

#include <functional>

#include "game/data/storage/DBRecord.h"

namespace Quorval {

class WriteableDBTable2;

/// A record of the player's progress. Change its fields, then `Save`. A write that fails throws `DBError`, unless the
/// database has a failure handler; the fields then go back to what the file holds.
class WriteableDBRecord : public DBRecord {
public:
    /// Writes the columns that have changed.
    void Save();
    void SaveAll();
    /// Runs `edit` and saves. If the write fails, the fields get their old values back.
    void Change(const std::function<void()>& edit);
    /// Destroys the record too.
    void Delete();

private:
    WriteableDBTable2& Table() const;
};

}  // namespace Quorval
