#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// The values that are searched for names. Specialise it for an enumeration with members outside them.
template <class E>
inline constexpr std::pair<int, int> EnumRange{-2, 140};

namespace Detail {

/// The compiler spells the value out in this function's signature: "... Value = Fruit::Apple; ..." for a member,
/// "... Value = (Fruit)7; ..." for any other number.
template <auto Value>
consteval std::string_view SpellEnum() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <class E>
inline constexpr auto EnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{SpellEnum<static_cast<E>(EnumRange<E>.first + I)>()...};
}
(std::make_integer_sequence<int, EnumRange<E>.second - EnumRange<E>.first + 1>{});

}  // namespace Detail

/// The member's name as it is spelt in the code; empty for a value that is no member.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - EnumRange<E>.first);
    return index < Detail::EnumNames<E>.size() ? Detail::EnumNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int i = 0; const std::string_view member : Detail::EnumNames<E>) {
        if (!member.empty() && member == name) return static_cast<E>(EnumRange<E>.first + i);
        ++i;
    }
    return std::nullopt;
}

/// Nothing for a number that is no member, as one from a peer or a file may be.
template <class E>
constexpr std::optional<E> EnumFromInt(int number) {
    const auto value = static_cast<E>(number);
    return static_cast<int>(value) == number && !EnumName(value).empty() ? std::optional{value} : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int number = EnumRange<E>.first; number <= EnumRange<E>.second; ++number) {
        if (const auto value = EnumFromInt<E>(number)) values.push_back(*value);
    }
    return values;
}

}  // namespace Engine
