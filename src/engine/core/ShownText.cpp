#include "engine/core/ShownText.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::ShownText {
namespace {

/// Marks on one letter beyond these stack out of the line. Vietnamese, Thai and the Indic scripts need two or three.
constexpr int MostMarksOnALetter = 4;
/// The tags of a regional flag, as in the flag of England: a country and a region, then the end.
constexpr int MostFlagTags = 6;

constexpr UChar32 ZeroWidthJoiner = 0x200D;
constexpr UChar32 BlackFlag = 0x1F3F4;
constexpr UChar32 CancelTag = 0xE007F;
constexpr UChar32 BrailleBlank = 0x2800;

/// What the game's fonts draw more than three letters wide or two lines tall: whole phrases in one glyph and a few
/// numbers of cuneiform. Ten of them would run far out of any name's place.
constexpr std::pair<UChar32, UChar32> Oversized[] = {
    {0xFDFA, 0xFDFA},   {0xFDFD, 0xFDFD},   {0x12030, 0x12030}, {0x12043, 0x12043},
    {0x1204F, 0x1204F}, {0x12126, 0x12126}, {0x1214B, 0x1214C}, {0x12151, 0x12151},
    {0x12219, 0x12219}, {0x12429, 0x1242B}, {0x12484, 0x12486},
};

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

bool IsMark(UChar32 character) {
    const auto type = u_charType(character);
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

/// Chooses between the text and the emoji form of the letter before, or a variant of an ideograph.
bool IsVariationSelector(UChar32 character) {
    return (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

bool IsFlagTag(UChar32 character) {
    return character >= 0xE0020 && character <= 0xE007E;
}

/// Shows as empty space, however it is written.
bool IsBlank(UChar32 character) {
    return u_isUWhiteSpace(character) || character == BrailleBlank;
}

bool IsPictograph(UChar32 character) {
    return u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsOversized(UChar32 character) {
    return std::ranges::any_of(
        Oversized, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

bool IsPlainAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

struct Character {
    /// Negative for a byte that starts nothing well-formed.
    UChar32 code = 0;
    std::string_view bytes;
    bool fits = false;
};

/// The characters of the text, each marked with whether it may stand where it does in a name: shown, not oversized,
/// a mark or variation selector only on a letter and never too many there, a joiner only between two pictographs as
/// emoji are joined, and tags only on a black flag.
std::vector<Character> Read(std::string_view text) {
    std::vector<Character> characters;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t next = 0; next < length;) {
        const std::int32_t start = next;
        UChar32 code = 0;
        U8_NEXT(bytes, next, length, code);
        characters.push_back({code, text.substr(start, next - start)});
    }
    bool onLetter = false;
    bool onPictograph = false;
    int marks = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        Character& each = characters[at];
        const UChar32 code = each.code;
        if (code < 0) {
            onLetter = onPictograph = false;
        } else if (IsVariationSelector(code) || IsMark(code)) {
            const bool rightAfterTheLetter = at > 0 && characters[at - 1].code >= 0 &&
                                             !IsMark(characters[at - 1].code) &&
                                             !IsVariationSelector(characters[at - 1].code);
            each.fits = onLetter && marks < MostMarksOnALetter &&
                        (IsVariationSelector(code) ? rightAfterTheLetter : IsShown(code));
            ++marks;
        } else if (code == ZeroWidthJoiner) {
            each.fits = onPictograph && at + 1 < characters.size() && IsPictograph(characters[at + 1].code);
            onLetter = onPictograph = false;
        } else if (code == BlackFlag && at + 1 < characters.size() && IsFlagTag(characters[at + 1].code)) {
            std::size_t end = at + 1;
            while (end < characters.size() && IsFlagTag(characters[end].code)) ++end;
            const bool whole =
                end - at - 1 <= MostFlagTags && end < characters.size() && characters[end].code == CancelTag;
            // Tags that end no flag are read one by one below, and hide what they spell.
            each.fits = true;
            if (whole) {
                for (std::size_t tag = at + 1; tag <= end; ++tag) characters[tag].fits = true;
                at = end;
            }
            onLetter = onPictograph = true;
            marks = 0;
        } else if (u_hasBinaryProperty(code, UCHAR_EMOJI_MODIFIER) && onPictograph) {
            // A skin tone, part of the pictograph before it.
            each.fits = true;
        } else {
            each.fits = IsShown(code) && !IsOversized(code);
            onLetter = each.fits && !IsBlank(code);
            onPictograph = each.fits && IsPictograph(code);
            marks = 0;
        }
    }
    return characters;
}

}  // namespace

bool IsFitName(std::string_view text) {
    if (IsPlainAscii(text)) return text.empty() || text.find_first_not_of(' ') != text.npos;
    const std::vector<Character> characters = Read(text);
    const bool allFit = std::ranges::all_of(characters, &Character::fits);
    const bool showsSomething = std::ranges::any_of(
        characters, [](const Character& each) { return each.code >= 0 && !IsBlank(each.code) && !IsMark(each.code); });
    return allFit && showsSomething;
}

std::string Escaped(std::string_view text) {
    if (IsPlainAscii(text)) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size());
    for (const Character& each : Read(text)) {
        if (each.code == '\n')
            escaped += "\\n";
        else if (each.code == '\r')
            escaped += "\\r";
        else if (each.code == '\t')
            escaped += "\\t";
        else if (each.code < 0)
            for (const char byte : each.bytes) escaped += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(byte));
        else if (!each.fits)
            escaped += fmt::format("\\u{{{:04X}}}", each.code);
        else
            escaped += each.bytes;
    }
    return escaped;
}

}  // namespace Engine::ShownText
