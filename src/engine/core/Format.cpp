/*
 * Fills placeholders in one pass from left to right: FormatList copies text until it meets a brace
 * pair with a usable index, and Filler spells that argument into the result. A number's style is
 * first read into Digits, which Spell applies; text ignores its style, and a number whose style
 * cannot be read is written plainly. Inserted text is not scanned again.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

struct Digits {
    std::size_t whole = 1;     ///< Zeros are added in front up to this many.
    std::size_t decimals = 0;  ///< Always shown.
    std::size_t optional = 0;  ///< Further decimals, shown unless they are trailing zeros.
    bool grouped = false;
};

// Accepts bare digits up to 31 with nothing around them, which also bounds the padding or decimals
// that a style such as "D2" can ask for.
std::optional<std::size_t> SmallNumber(std::string_view text) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && number < 32 ? std::optional{number}
                                                                                   : std::nullopt;
}

std::optional<Digits> ReadStyle(std::string_view style) {
    if (style.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view fraction = style.substr(whole.size());
        // A '#' before the point adds nothing: "#,##0.0#" gives one whole digit, one fixed
        // decimal, one optional decimal and grouping.
        const auto count = [](std::string_view text, char c) { return std::size_t(std::ranges::count(text, c)); };
        return Digits{count(whole, '0'), count(fraction, '0'), count(fraction, '#'), count(whole, ',') > 0};
    }
    const auto count = SmallNumber(style.substr(1));
    if (!count && style.size() > 1) return std::nullopt;
    // Clearing this bit makes a lower-case letter count as its capital.
    switch (style[0] & ~0x20) {
        case 'D': return Digits{.whole = count.value_or(1)};
        case 'F': return Digits{.decimals = count.value_or(2)};
        case 'N': return Digits{.decimals = count.value_or(2), .grouped = true};
        default: return std::nullopt;
    }
}

std::string Spell(double number, Digits digits) {
    std::string text = fmt::format("{:.{}f}", std::abs(number), digits.decimals + digits.optional);
    // For "0.#", 2 starts as "2.0", loses the zero here and then the bare point, leaving "2".
    for (; digits.optional > 0 && text.back() == '0'; --digits.optional) text.pop_back();
    if (text.back() == '.') text.pop_back();
    // Zeros go in before the commas, so they are grouped too. For 1234567 the commas land at 4 and
    // then at 1: "1,234,567".
    std::size_t whole = std::min(text.find('.'), text.size());
    for (; whole < digits.whole; ++whole) text.insert(0, 1, '0');
    while (digits.grouped && whole > 3) text.insert(whole -= 3, 1, ',');
    // -0.04 at one decimal reads "0.0", which takes no minus.
    const bool negative = number < 0 && text.find_first_not_of("0.,") != std::string::npos;
    return negative ? "-" + text : text;
}

struct Filler {
    std::string_view style;

    std::string operator()(std::string_view text) const { return std::string{text}; }
    std::string operator()(auto number) const {
        if (const auto digits = style.empty() ? std::nullopt : ReadStyle(style)) {
            return Spell(static_cast<double>(number), *digits);
        }
        // Seven digits hide the noise in a float's last bits: 0.1f * 3 reads as 0.3.
        if constexpr (std::is_same_v<decltype(number), float>) return fmt::format("{:.7g}", number);
        return fmt::to_string(number);
    }
};

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const auto close = format[0] == '{' ? format.find('}') : std::string_view::npos;
        const std::string_view inside = close == std::string_view::npos ? "" : format.substr(1, close - 1);
        const auto colon = std::min(inside.find(':'), inside.size());
        if (const auto index = SmallNumber(inside.substr(0, colon)); index && *index < arguments.size()) {
            const std::string_view style = inside.substr(std::min(colon + 1, inside.size()));
            result += std::visit(Filler{style}, std::data(arguments)[*index].value);
            format.remove_prefix(close + 1);
        } else {
            // Only the first character is copied, and the rest of an unfilled placeholder follows
            // as text: with two arguments "{9}" comes out whole. A doubled brace gives one, so
            // "{{0}}" becomes "{0}".
            result += format[0];
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Engine
