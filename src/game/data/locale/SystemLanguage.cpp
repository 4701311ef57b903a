/*
 * Maps the locale in the environment to a language name by its prefix.
 */
#include "game/data/locale/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Quorval {

std::string_view LanguageOfLocale(std::string_view locale) {
    // Regional variants come before the plain language that they start with.
    constexpr std::pair<std::string_view, std::string_view> Languages[] = {
        {"ru", "Russian"}, {"de", "German"}, {"es_ES", "Spanish"},        {"es_", "Spanish(LATAM)"},
        {"es", "Spanish"}, {"fr", "French"}, {"pt_BR", "Portuguese(BR)"}, {"pt", "Portuguese"},
        {"tr", "Turkish"}, {"th", "Thai"},
    };
    // Only two-letter languages are compared, so "rue_UA" is not taken for Russian and "C" gives
    // English. "es_MX.UTF-8" passes, misses "es_ES" and matches "es_", so it gives
    // "Spanish(LATAM)".
    if (locale.substr(0, locale.find_first_of("_.@")).size() == 2) {
        for (const auto& [prefix, language] : Languages) {
            if (locale.starts_with(prefix)) return language;
        }
    }
    return "English";
}

std::string_view SystemLanguage() {
    // In the POSIX order of precedence; an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return LanguageOfLocale({});
}

}  // namespace Quorval
