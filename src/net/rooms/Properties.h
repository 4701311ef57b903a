#pragma once

#include "net/rooms/Value.h"

#include <initializer_list>
#include <map>

namespace Net {

/// The custom values of a room or a player, or one batch of changes to them.
class Properties {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    Properties() = default;
    Properties(std::initializer_list<std::pair<std::string_view, Value>> entries);

    bool Has(std::string_view key) const { return values.contains(key); }
    /// Null when the key is missing.
    const Value& operator[](std::string_view key) const;
    /// A peer wrote these, so a missing or mistyped value reads as the fallback.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        return (*this)[key].Or(std::move(fallback));
    }

    void Set(std::string_view key, Value value);
    /// Takes over every entry of the batch; a null value removes its key.
    void Apply(const Properties& changes);

    std::size_t size() const { return values.size(); }
    Map::const_iterator begin() const { return values.begin(); }
    Map::const_iterator end() const { return values.end(); }
    bool operator==(const Properties&) const = default;

private:
    Map values;
};

}  // namespace Net
