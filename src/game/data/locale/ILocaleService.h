#pragma once

#include "game/data/locale/LocaleVO.h"
#include "game/framework/Namespaces.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Text;
}

namespace Quorval {

class LocaleItem;

struct Language {
    std::string name;  ///< Such as "Portuguese(BR)"; what the preferences hold.
    std::string code;  ///< Such as "PT(BR)"; names the text table.
    std::string own;   ///< Such as "Português (Brasil)": how a speaker of it finds it in a list.
};

/// Turns "ids_" keys into texts of the chosen language.
class ILocaleService {
public:
    virtual ~ILocaleService() = default;

    virtual const std::string& CurrentLanguage() const = 0;
    /// In the order in which the options list them.
    virtual const std::vector<Language>& AvailableLanguages() const = 0;
    /// Loads the language's texts, remembers the choice and sends `LanguageChanged`. An unknown name reads as English.
    virtual void SetLanguage(const std::string& lang, const std::function<void()>& callback = {}) = 0;
    /// Adds the entry, or replaces that of the same key.
    virtual void SetLocale(LocaleVO localeVO) = 0;
    virtual void SetString(std::string localeId, std::string value) = 0;
    virtual void ApplyLocale(LocaleItem& item, std::string_view localeId) = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(std::string_view localeId) const = 0;
    virtual std::vector<std::string> GetStringArray(std::string_view localeId, char delimeter) const = 0;
    /// Sets the field to the function's result, now and after every change of language, for as long as the field
    /// lives. Binding a field again replaces its function.
    virtual void AddLoacalizedFieldAction(Text& field, std::function<std::string()> text) = 0;
};

}  // namespace Quorval
