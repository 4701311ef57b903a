#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Small values by key, kept in one file. The running game's are `Runtime::Prefs()`, saved at the end of any frame
/// that changed them. A value of another type than the one asked for reads as absent.
class Preferences {
public:
    /// A damaged file is renamed, and the defaults are used.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);
    void Clear();

    /// Writes the file if anything changed. After a failure the values are written again at the next call; the first
    /// failure of a run is logged and reported to `onFailure`.
    void Save();
    std::function<void()> onFailure;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file;
    bool failing = false;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace Engine
