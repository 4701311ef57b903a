#pragma once

#include "game/data/storage/ColumnText.h"
#include "game/data/storage/DBRecord.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quorval {

/// One stored column: its name and the means to read and write its field, as text, on a record.
struct DBFieldInfo {
    std::string name;
    std::function<std::string(const DBRecord&)> read;
    /// Throws `FormatError`, leaving the field as it was, when the text is not of the field's type.
    std::function<void(DBRecord&, std::string_view)> write;
};

/// The column `name`, kept in a field of a record class.
template <class Record, class Value>
DBFieldInfo Column(std::string name, Value Record::*field) {
    return {
        std::move(name),
        [field](const DBRecord& record) { return ConvertObjectToString(static_cast<const Record&>(record).*field); },
        [field](DBRecord& record, std::string_view text) {
            static_cast<Record&>(record).*field = ConvertStringToObject<Value>(text);
        }};
}

}  // namespace Quorval
