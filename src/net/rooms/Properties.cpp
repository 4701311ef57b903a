/*
 * Stores values by key and merges batches of changes into them.
 */
#include "net/rooms/Properties.h"

namespace Net {

Properties::Properties(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

const Value& Properties::operator[](std::string_view key) const {
    // Shared by all failed lookups, so the returned reference outlives the call.
    static const Value missing;
    const auto found = values.find(key);
    return found == values.end() ? missing : found->second;
}

void Properties::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void Properties::Apply(const Properties& changes) {
    for (const auto& [key, value] : changes) {
        // Only here does null mean removal: Set stores a null as an entry, which Has then reports
        // as present.
        if (value.IsNull())
            values.erase(key);
        else
            Set(key, value);
    }
}

}  // namespace Net
