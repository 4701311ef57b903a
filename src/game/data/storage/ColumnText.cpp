/*
 * Converts single values to stored text and back. Reading is strict: numbers and dates go through
 * one parser that wants the whole text to be a number, and what does not fit ends in a
 * `FormatError` instead of a default. Dates travel as a double count of seconds, so they share the
 * precision and the checks of doubles.
 */
#include "game/data/storage/ColumnText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Quorval {
namespace {

// For text that is all blanks both searches find nothing: the prefix removed is then the whole
// text, and npos + 1 wraps to 0, which gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

template <class Number>
Number ParseNumber(std::string_view text) {
    const std::string_view digits = Trimmed(text);
    const char* last = digits.data() + digits.size();
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // `from_chars` stops at the first character that does not fit, so "12.5" read as an int ends
    // at the dot and is refused. It also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || end != last || !std::isfinite(value))
        throw FormatError(fmt::format("'{}' is not a number of its column's type", text));
    return value;
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    // The characters are taken as unsigned because `tolower` is undefined for negative values.
    return std::ranges::equal(Trimmed(text), lowerCaseWord, {}, [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

std::string ConvertObjectToString(int value) {
    return std::to_string(value);
}

std::string ConvertObjectToString(float value) {
    return fmt::format("{:.7G}", value);
}

std::string ConvertObjectToString(double value) {
    return fmt::format("{:.15G}", value);
}

std::string ConvertObjectToString(bool value) {
    return value ? "True" : "False";
}

std::string ConvertObjectToString(const std::string& value) {
    return value;
}

std::string ConvertObjectToString(DateTime value) {
    return ConvertObjectToString(ConvertToUnixTimestamp(value));
}

double ConvertToUnixTimestamp(DateTime date) {
    return TimeSpan{date.ticks}.TotalSeconds();
}

DateTime ConvertFromUnixTimestamp(double seconds) {
    // Up to year 9999 the seconds need at most 12 digits, so the 15 that are written leave three
    // decimals, and rounding restores the exact millisecond. For example, 1.2346 seconds becomes
    // 1235 milliseconds.
    return {std::llround(seconds * 1000) * (TimeSpan::TicksPerSecond / 1000)};
}

template <>
DateTime ConvertStringToObject(std::string_view text) {
    const double seconds = ParseNumber<double>(text);
    // The extra second admits fractions of the last second of 9999. The range is checked before
    // the conversion, whose rounding and multiplication could overflow on a huge number.
    if (seconds < 0 || seconds > ConvertToUnixTimestamp(DateTime::From(9999, 12, 31, 23, 59, 59)) + 1)
        throw FormatError(fmt::format("'{}' is not a date", text));
    return ConvertFromUnixTimestamp(seconds);
}

template <>
int ConvertStringToObject(std::string_view text) {
    return ParseNumber<int>(text);
}

template <>
float ConvertStringToObject(std::string_view text) {
    return ParseNumber<float>(text);
}

template <>
double ConvertStringToObject(std::string_view text) {
    return ParseNumber<double>(text);
}

template <>
bool ConvertStringToObject(std::string_view text) {
    if (IsWord(text, "true")) return true;
    if (IsWord(text, "false")) return false;
    throw FormatError(fmt::format("'{}' is neither True nor False", text));
}

template <>
std::string ConvertStringToObject(std::string_view text) {
    return std::string(text);
}

}  // namespace Quorval
