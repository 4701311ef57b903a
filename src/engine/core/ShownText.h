#pragma once

#include <string>
#include <string_view>

/// Text that comes from someone else and is shown to people: names, and lines of the log.
namespace Engine::ShownText {

/// Whether a name that a player chose may be shown to others: well-formed UTF-8 of assigned characters that can be
/// seen, with spaces among them, a few combining marks on each letter, and emoji as they are typed (with their
/// variation selectors, skin tones, joiners, keycaps and flags). Nothing that breaks a line, turns text around, is
/// invisible or private, stacks or spreads beyond its line, or shows only blank space, so that one name can neither
/// pass for another nor spoil what is shown around it. The empty text, which names nobody yet, passes.
bool IsFitName(std::string_view text);

/// The text with each byte and character that a name may not hold written as an escape, such as \n, \x85 or
/// \u{202E}, so that it stays on one line and shows what it was made of.
std::string Escaped(std::string_view text);

}  // namespace Engine::ShownText
