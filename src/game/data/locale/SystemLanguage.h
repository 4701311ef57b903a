#pragma once

#include <string_view>

namespace Quorval {

/// The name of the game's language for a locale such as "pt_BR.UTF-8"; "English" when it has none that fits.
std::string_view LanguageOfLocale(std::string_view locale);

/// The game's language for the locale that the desktop session has chosen for messages.
std::string_view SystemLanguage();

}  // namespace Quorval
