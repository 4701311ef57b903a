/*
 * Holds one map from keys to texts and passes a change of language on to whatever shows them.
 * `SetLanguage` first loads the new table over the map, then sets up the translator, sends the
 * notification and reruns the bound functions, so each of these steps finds the new texts in
 * place. `Run` goes through the same path at the start, which also fills the map for the first
 * time.
 */
#include "game/data/locale/LocaleService.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/Translator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "game/data/locale/LocaleItem.h"
#include "game/data/locale/LocalizedItem.h"
#include "game/data/locale/SystemLanguage.h"
#include "game/framework/utility/StringUtil.h"

namespace Quorval {
namespace {
constexpr std::string_view LanguagePreference = "Language";
}

void LocaleService::Run() {
    Service::Run();
    // `SetLanguage` stores what it is given, so the system's language becomes the preference on
    // the first run and the stored value wins from then on.
    SetLanguage(Runtime::Prefs().GetString(LanguagePreference, std::string(SystemLanguage())));
}

const std::vector<Language>& LocaleService::AvailableLanguages() const {
    static const std::vector<Language> languages{
        {"English", "EN", "English"},      {"Russian", "RU", "Русский"},
        {"German", "DE", "Deutsch"},       {"Spanish", "ES", "Español"},
        {"French", "FR", "Français"},      {"Spanish(LATAM)", "ES(LATAM)", "Español (Latinoamérica)"},
        {"Portuguese", "PT", "Português"}, {"Portuguese(BR)", "PT(BR)", "Português (Brasil)"},
        {"Turkish", "TR", "Türkçe"},       {"Thai", "TH", "ไทย"},
    };
    return languages;
}

void LocaleService::SetLanguage(const std::string& lang, const std::function<void()>& callback) {
    Runtime::Prefs().SetString(LanguagePreference, lang);
    _currentLanguage = lang;
    const auto language = std::ranges::find(AvailableLanguages(), lang, &Language::name);
    // A name that is not listed loads the English table, while `_currentLanguage` and the
    // preference keep the name as given.
    const std::string code = language == AvailableLanguages().end() ? "EN" : language->code;
    LoadTexts(code);
    log("Language changed: {}", lang);

    // Turkish writes the capital of "i" with a dot. Both translator settings come before the
    // notification, so texts shown in answer to it already use them.
    Use<Translator>().dottedCapitalI = code == "TR";
    Use<Translator>().SetBinder(&LocalizedItem::Bind);
    notify(NotificationType::LanguageChanged);
    RefreshBoundFields();
    // Comes last, so the caller finds the bound fields refreshed.
    if (callback) callback();
}

void LocaleService::LoadTexts(const std::string& code) {
    const std::string path = "localization/text_" + code;
    const std::optional<Json> table = Resources::ReadJson(path, ".asset.json");
    if (!table) throw ContentError("There is no text table " + path);
    for (const Json& entry : table->Items()) {
        // A missing or null text becomes a space, not an empty string, because `LocalizedItem`
        // takes empty for an unknown key and would show the key itself.
        const std::optional<Json> text = entry.Find("text");
        SetString(entry["id"].String(), text && !text->IsNull() ? text->String() : " ");
    }
}

void LocaleService::RefreshBoundFields() {
    // Drops the fields that no longer exist, so their functions are not called.
    std::erase_if(LoacalizedFieldAction, [](const auto& bound) { return !bound.First; });
    // On a copy, because a function may bind further fields.
    for (const auto& [field, text] : std::vector(LoacalizedFieldAction)) {
        // Checked again, because a function called earlier in the loop may have destroyed this
        // field.
        if (field) Log::Guarded("A localised text", [&] { field->Set(text()); });
    }
}

void LocaleService::SetLocale(LocaleVO localeVO) {
    // Copied out first, because the entry that holds the key is moved away in the next line.
    std::string key = localeVO.LocaleId;
    locales.insert_or_assign(std::move(key), std::move(localeVO));
}

void LocaleService::SetString(std::string localeId, std::string value) {
    SetLocale({std::move(localeId), std::move(value)});
}

void LocaleService::ApplyLocale(LocaleItem& item, std::string_view localeId) {
    const auto found = locales.find(localeId);
    if (found == locales.end()) {
        // The text on the object stays as it was.
        logWarn("Locale ID: '{}' not found", localeId);
    } else if (Text* field = item.Self().Get<Text>()) {
        field->Set(found->second.Text);
    }
}

std::string LocaleService::GetString(std::string_view localeId) const {
    const auto found = locales.find(localeId);
    return found == locales.end() ? std::string{} : found->second.Text;
}

std::vector<std::string> LocaleService::GetStringArray(std::string_view localeId, char delimeter) const {
    return StringUtil::Split(GetString(localeId), delimeter);
}

void LocaleService::AddLoacalizedFieldAction(Text& field, std::function<std::string()> text) {
    // Screens bind their fields again at every redraw, and the language may never change, so tidy up here.
    std::erase_if(LoacalizedFieldAction,
                  [&field](const auto& bound) { return !bound.First || bound.First.Get() == &field; });
    // `text` is copied, not moved, because it is called on the next line.
    LoacalizedFieldAction.push_back({&field, text});
    field.Set(text());
}

}  // namespace Quorval
