/*
 * Hands each operation of a record to the table that holds it, passing the record or its id; the
 * static cast in `Table` requires that parent to be a `WriteableDBTable2`.
 */
#include "game/data/storage/WriteableDBRecord.h"

#include "game/data/storage/WriteableDBTable2.h"

namespace Quorval {

void WriteableDBRecord::Save() {
    Table().SaveObject(*this, true);
}

void WriteableDBRecord::SaveAll() {
    Table().SaveObject(*this, false);
}

void WriteableDBRecord::Change(const std::function<void()>& edit) {
    Table().ChangeObject(*this, edit);
}

void WriteableDBRecord::Delete() {
    Table().DeleteObject(id);
}

WriteableDBTable2& WriteableDBRecord::Table() const {
    return static_cast<WriteableDBTable2&>(*_parentTable);
}

}  // namespace Quorval
