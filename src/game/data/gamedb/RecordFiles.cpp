/*
 * Gathers the records of all files in a folder into one list, each as a stack of JSON layers for
 * the caller to read in turn.
 */
#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

std::vector<std::vector<Json>> ListRecordLayers(std::string_view folder) {
    constexpr std::string_view Extension = ".asset.json";
    std::vector<std::vector<Json>> records;
    for (const std::string& path : Resources::List(folder, Extension)) {
        const Json file = Resources::ReadJson(path, Extension).value();
        for (const auto& [key, value] : file.Members()) {
            // A misspelt key fails here instead of being silently ignored.
            if (key != "shared" && key != "records") value.Fail("unknown key");
        }
        const std::optional<Json> shared = file.Find("shared");
        for (const Json& record : file["records"].Items()) {
            // The shared values go first so that the record's own can replace them.
            records.push_back(shared ? std::vector{*shared, record} : std::vector{record});
        }
    }
    return records;
}

}  // namespace Quorval
