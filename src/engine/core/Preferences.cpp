/*
 * Reads a flat JSON object into a map of ints, floats and strings, and writes the map back on
 * request. Setting, removing and clearing touch only memory and raise `changed`, without which
 * `Save` does nothing. The file stores no types, so a number's spelling decides whether it loads
 * as an int or a float.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Engine {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    if (!std::filesystem::exists(file)) return;
    try {
        for (const auto& [key, value] : Json::Load(file).Members()) {
            if (value.IsString()) {
                values[key] = value.String();
            } else if (value.Dump().find_first_of(".eE") != std::string::npos) {
                values[key] = value.Float();
            } else {
                values[key] = value.Int();
            }
        }
    } catch (const ContentError& damage) {
        Log::Warning("The preferences are damaged and were set aside: {}", damage.what());
        // Entries read before the damage was met are dropped too, so no half-loaded set remains.
        values.clear();
        try {
            Files::SetAside(file);
        } catch (const std::exception&) {
            // A file that cannot be renamed cannot be written over either, so it stays as it is.
        }
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}
std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // JSON has no way to write these, and one of them would cost the whole file.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
    // An existing entry is left untouched here, so the next line can compare old with new. Setting
    // an equal value causes no write.
    const auto [entry, added] = values.try_emplace(std::string{key}, value);
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Remove(std::string_view key) {
    changed |= values.erase(std::string{key}) > 0;
}

void Preferences::Clear() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (!std::exchange(changed, false)) return;
    auto document = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    try {
        // Invalid UTF-8 in a string is replaced, where the default handling would throw and block
        // the saving of all values.
        Files::WriteAtomically(file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
        failing = false;
    } catch (const std::exception& failure) {
        changed = true;
        // `failing` stays up until a write succeeds, so repeated failures are reported once.
        if (std::exchange(failing, true)) return;
        Log::Error("The preferences were not saved: {}", failure.what());
        if (onFailure) onFailure();
    }
}

}  // namespace Engine
