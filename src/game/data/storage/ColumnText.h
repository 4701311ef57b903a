#pragma once

#include "engine/core/DateTime.h"
#include "game/framework/Namespaces.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// The text form in which the player database and the cloud profile hold values. It never depends on the locale.

namespace Quorval {

/// A stored text that is not of its column's type.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ConvertObjectToString(int value);
/// At most 7 significant digits.
std::string ConvertObjectToString(float value);
/// At most 15 significant digits.
std::string ConvertObjectToString(double value);
/// "True" or "False".
std::string ConvertObjectToString(bool value);
std::string ConvertObjectToString(const std::string& value);
std::string ConvertObjectToString(DateTime value);

/// In spite of their names these two count seconds from the start of year 1, as stored profiles do.
double ConvertToUnixTimestamp(DateTime date);
/// Rounds to the nearest millisecond.
DateTime ConvertFromUnixTimestamp(double seconds);

/// Reads back what `ConvertObjectToString` wrote. Throws `FormatError`.
template <class Value>
Value ConvertStringToObject(std::string_view text);

template <>
int ConvertStringToObject(std::string_view text);
template <>
float ConvertStringToObject(std::string_view text);
template <>
double ConvertStringToObject(std::string_view text);
template <>
bool ConvertStringToObject(std::string_view text);
template <>
DateTime ConvertStringToObject(std::string_view text);
template <>
std::string ConvertStringToObject(std::string_view text);

/// An enumeration is stored as its number.
template <class Enum>
requires std::is_enum_v<Enum> std::string ConvertObjectToString(Enum value) {
    return ConvertObjectToString(static_cast<int>(value));
}

template <class Enum>
requires std::is_enum_v<Enum> Enum ConvertStringToObject(std::string_view text) {
    return static_cast<Enum>(ConvertStringToObject<int>(text));
}

}  // namespace Quorval
