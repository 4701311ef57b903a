/*
 * Turns byte counts into short text, and compares and splits strings. The functions keep no state.
 */
#include "game/framework/utility/StringUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Format.h"

namespace QuorvalDI {
namespace {

constexpr std::array SizeSuffixes{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

std::string SizeText(double size, int decimalPlaces, bool integerForBytes) {
    if (integerForBytes && size < 1000) return Format("{0} bytes", static_cast<int>(size));

    const double precision = std::pow(10.0, decimalPlaces);
    std::size_t magnitude = 0;
    // The rounded value is tested, so the text does not reach 1000: at one decimal 999.96 KB would
    // round to 1000.0 and becomes 1.0 MB instead.
    for (; std::nearbyint(size * precision) / precision >= 1000; ++magnitude) size /= 1024;
    return Format("{0:N" + std::to_string(decimalPlaces) + "} {1}", size, SizeSuffixes.at(magnitude));
}

}  // namespace

std::string StringUtil::BytesToShortString(std::int64_t value, int decimalPlaces, bool integerForBytes) {
    if (decimalPlaces < 0) throw std::out_of_range("decimalPlaces");
    // The conversion comes before the change of sign, because negating the lowest int64 would
    // overflow.
    const auto size = static_cast<double>(value);
    return value < 0 ? "-" + SizeText(-size, 1, true) : SizeText(size, decimalPlaces, integerForBytes);
}

bool StringUtil::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::vector<std::string> StringUtil::Split(std::string_view text, char delimiter) {
    // Starting with one piece means that empty text gives one empty string. Likewise "a,,b" gives
    // three pieces, and a delimiter at the end adds an empty one.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == delimiter) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace QuorvalDI
