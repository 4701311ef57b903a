/*
 * Converts between UTF-8 and code points, and builds the other text operations on that round trip.
 * Take reads one character at a time and answers U+FFFD for malformed input, so decoding never
 * fails.
 */
#include "engine/core/Utf8.h"

#include <clocale>
#include <cwctype>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Takes one character off the front of `text`.
char32_t Take(std::string_view& text) {
    // The least value that needs 0, 1, 2 or 3 further bytes; anything smaller was written too long
    // and is refused.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // Only the lead byte is gone when a check below fails, so the bytes after it are read afresh.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return Replacement;
    // Keeps the lead's payload bits. For E2 82 AC, `more` is 2 and the lead gives 2; the next
    // bytes make it 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    if (character < Smallest[more] || character > 0x10FFFF || surrogate) return Replacement;
    text.remove_prefix(more);
    return character;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // A fixed locale keeps the result independent of the user's settings. Where it is absent, the
    // text comes back unchanged.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!unicode) return std::string{text};
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(character, unicode);
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned Leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        text += static_cast<char>(Leads[more] | c >> 6 * more);
        while (more-- > 0) text += static_cast<char>(0x80 | (c >> 6 * more & 0x3F));
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A malformed byte comes back as the three bytes of U+FFFD and so differs, while a genuine
    // U+FFFD survives the round trip.
    return Encode(Decode(text)) == text;
}
std::size_t Length(std::string_view text) {
    return Decode(text).size();
}
std::string Truncate(std::string_view text, std::size_t count) {
    // Counts code points, so a cut may part a letter from its combining mark.
    return Encode(Decode(text).substr(0, count));
}
std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}
std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

}  // namespace Engine::Utf8
