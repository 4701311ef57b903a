#pragma once

#include <map>

#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/Service.h"
#include "game/framework/utility/Pair.h"

namespace Quorval {

/// Reads the text tables under "localization/". It also translates the keys that layouts put straight into a `Text`.
class LocaleService : public Service, public ILocaleService {
public:
    using InjectionAlias = ILocaleService;

    /// Starts in the stored language, else the system's, else English.
    void Run() override;

    const std::string& CurrentLanguage() const override { return _currentLanguage; }
    const std::vector<Language>& AvailableLanguages() const override;
    void SetLanguage(const std::string& lang, const std::function<void()>& callback = {}) override;
    void SetLocale(LocaleVO localeVO) override;
    void SetString(std::string localeId, std::string value) override;
    void ApplyLocale(LocaleItem& item, std::string_view localeId) override;
    std::string GetString(std::string_view localeId) const override;
    std::vector<std::string> GetStringArray(std::string_view localeId, char delimeter) const override;
    void AddLoacalizedFieldAction(Text& field, std::function<std::string()> text) override;

private:
    void LoadTexts(const std::string& code);
    void RefreshBoundFields();

    /// Never cleared, so a key that one language lacks keeps its text from the one before.
    std::map<std::string, LocaleVO, std::less<>> locales;
    std::vector<Pair<Ref<Text>, std::function<std::string()>>> LoacalizedFieldAction;
    std::string _currentLanguage;
};

}  // namespace Quorval
