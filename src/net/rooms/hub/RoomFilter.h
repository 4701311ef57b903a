#pragma once

#include "net/rooms/Properties.h"

namespace Net {

/// A condition on a room's properties, such as `C1 = 1 AND (C0 = 3 OR C0 = 5) AND C5 != 'over'`.
///
///     filter      = [ any ]
///     any         = all { "OR" all }
///     all         = term { "AND" term }
///     term        = "(" any ")" | key comparison ( integer | "'" text "'" )
///     comparison  = "=" | "!=" | "<>" | "<" | "<=" | ">" | ">="
///
/// A comparison with a property that is missing or of another type is false. The empty filter admits every room.
class RoomFilter {
public:
    /// Nothing when the text is malformed or nested too deeply.
    static std::optional<RoomFilter> Parse(std::string_view text);

    bool Matches(const Properties& properties) const;
    /// Adds to `comparisons` those that it made, which is what the answer cost.
    bool Matches(const Properties& properties, std::size_t& comparisons) const;

private:
    class Parser;

    enum class Kind { All, Any, Comparison };
    /// The orderings of property and operand that a comparison accepts.
    struct Accepted {
        bool less = false;
        bool equal = false;
        bool greater = false;
    };

    bool Compare(const Value& property) const;

    Kind kind = Kind::All;
    std::vector<RoomFilter> terms;
    std::string key;
    Accepted accepted;
    Value operand;
};

}  // namespace Net
