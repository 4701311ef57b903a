#pragma once

#include "engine/scene/Fields.h"
#include "game/data/storage/DBTable.h"

// A table's folder holds any number of files of the form {"shared": {...}, "records": [{...}, ...]}. Each record starts
// from the optional shared values. Files are read in the order of their names.

namespace Quorval {

/// For each record in the folder, the objects that make it up, later over earlier.
std::vector<std::vector<Json>> ListRecordLayers(std::string_view folder);

template <Described Setting>
std::vector<Setting> ReadRecords(std::string_view folder) {
    std::vector<Setting> settings;
    for (const std::vector<Json>& layers : ListRecordLayers(folder))
        Fields::Of(settings.emplace_back()).Read(layers, {});
    return settings;
}

/// Fills a table whose records are written in its files just as they are.
template <class Record>
void AddRecords(GameTable<Record>& table, std::string_view folder) {
    for (Record& record : ReadRecords<Record>(folder)) table.AddRecord(std::make_unique<Record>(std::move(record)));
}

}  // namespace Quorval
