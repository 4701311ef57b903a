#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumName.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI::StringUtil {

/// A size such as "1.5 KB". With `integerForBytes`, one below 1000 has no decimals.
std::string BytesToShortString(std::int64_t value, int decimalPlaces = 1, bool integerForBytes = true);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The pieces between the delimiters, empty ones included.
std::vector<std::string> Split(std::string_view text, char delimiter);

/// The member of that name in any letter case. Throws when there is none.
template <class E>
E ParseEnum(std::string_view value) {
    for (const E member : EnumValues<E>()) {
        if (EqualsIgnoringCase(EnumName(member), value)) return member;
    }
    throw std::invalid_argument("No enumeration member is named '" + std::string(value) + "'");
}

}  // namespace QuorvalDI::StringUtil
