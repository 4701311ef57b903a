#pragma once

#include "game/framework/Namespaces.h"

namespace Engine {
class Fields;
}

namespace Quorval {

class DBTable;

/// The base of every game record and player record.
class DBRecord {
public:
    DBRecord() = default;
    DBRecord(const DBRecord&) = default;
    DBRecord& operator=(const DBRecord&) = default;
    virtual ~DBRecord() = default;

    /// Unique within the record's table.
    int id = 0;

protected:
    /// The table that made or holds the record.
    DBTable* _parentTable = nullptr;

private:
    friend class DBTable;
};

}  // namespace Quorval
