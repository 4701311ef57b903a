#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Each malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);
/// The first `count` whole characters.
std::string Truncate(std::string_view text, std::size_t count);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Engine::Utf8
