#include "engine/core/ShownText.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Engine::ShownText {
namespace {

bool IsShown(UChar32 character) {
    switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED: return false;
        // Among the rest are marks and fillers that show nothing.
        default: return !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

bool IsPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

/// Calls `each` with every character and the bytes that it took, or with a negative character for a byte that
/// starts nothing well-formed.
template <class Each>
void ForEachCharacter(std::string_view text, Each each) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t next = 0; next < length;) {
        const std::int32_t start = next;
        UChar32 character = 0;
        U8_NEXT(bytes, next, length, character);
        if (!each(character, text.substr(start, next - start))) return;
    }
}

}  // namespace

bool IsFitName(std::string_view text) {
    if (IsPlainAscii(text)) return true;
    bool fit = true;
    ForEachCharacter(text,
                     [&](UChar32 character, std::string_view) { return fit = character >= 0 && IsShown(character); });
    return fit;
}

std::string Escaped(std::string_view text) {
    if (IsPlainAscii(text)) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size());
    ForEachCharacter(text, [&](UChar32 character, std::string_view taken) {
        if (character == '\n')
            escaped += "\\n";
        else if (character == '\r')
            escaped += "\\r";
        else if (character == '\t')
            escaped += "\\t";
        else if (character < 0)
            for (const char byte : taken) escaped += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(byte));
        else if (!IsShown(character))
            escaped += fmt::format("\\u{{{:04X}}}", character);
        else
            escaped += taken;
        return true;
    });
    return escaped;
}

}  // namespace Engine::ShownText
