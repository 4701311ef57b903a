#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view{text}) {}
    FormatArgument(const char* text) : value(std::string_view{text}) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills a text meant for players: "{0}", "{0:D2}", "{0:00}", "{0:0.#}", "{0:F1}", "{0:N0}"; "{{" is a brace.
/// Formats come from translators, so it never fails: a placeholder that it cannot fill stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArgument{args}...});
}

}  // namespace Engine
