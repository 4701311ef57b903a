/*
 * Checks the texts of the game from both sides: how the locale service serves them to labels and
 * callers, and whether the shipped tables are complete. Label tests write small layouts into the
 * overlay and switch the language under the living objects. Table tests read the JSON directly and
 * compare languages with one another, with the rules for names and with the keys the settings
 * mention. The last test maps system locale names to languages and needs no running game.
 */
#include <regex>
#include <set>

#include "engine/canvas/Text.h"
#include "engine/core/ShownText.h"
#include "engine/scene/Resources.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/locale/LocalizedItem.h"
#include "game/data/locale/SystemLanguage.h"
#include "tests/game/data/gamedb/GameTablesTest.h"

namespace Quorval {
namespace {

struct Locale : GameTablesTest {
    // Fixes the starting language, so the expected texts do not depend on the machine's own. The
    // choice outlives a restart, which Make relies on.
    Locale() { locale().SetLanguage("English"); }

    static ILocaleService& locale() { return App::Get<ILocaleService>(); }

    Object& Make(std::string_view json) {
        Overlay(fmt::format("Label{}.json", ++made), json);
        // The overlay folder takes effect at a start, so the first label needs one. Later labels
        // must not restart, or the objects made before them would be lost.
        if (made == 1) Restart();
        return Instantiate(fmt::format("Label{}", made));
    }

    int made = 0;
};

// Returns the distinct matches; how often they occur and in which order is dropped.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

TEST_F(Locale, TextsOnScreenFollowTheLanguage) {
    const Ref<Text> inLayout = Make(R"({"Text": {"text": "ids_yes"}})").Get<Text>();
    const Ref<Text> following = Make(R"({"Text": {}, "LocalizedItem": {"StringId": "ids_no"}})").Get<Text>();
    const Ref<Text> once = Make(R"({"Text": {}, "LocaleItem": {"LocaleId": "ids_no"}})").Get<Text>();
    const Ref<Text> bound = Make(R"({"Text": {}})").Get<Text>();
    const Ref<Text> gone = Make(R"({"Text": {}})").Get<Text>();
    const Ref<Text> overwritten = Make(R"({"Text": {"text": "ids_yes"}})").Get<Text>();
    // A text set by hand ends the tie to the layout's key, so the switch to German below must
    // leave it alone.
    overwritten->Set("mine");
    // A layout's key is followed the same way as a `LocalizedItem` of its own.
    ASSERT_TRUE(inLayout->Self().Get<LocalizedItem>());
    EXPECT_EQ(inLayout->Self().Get<LocalizedItem>()->StringId, "ids_yes");
    int callsOfGone = 0;
    locale().AddLoacalizedFieldAction(*bound, [] { return "replaced"; });
    // A second action for the same label takes the place of the first, so "replaced" must not show
    // up.
    locale().AddLoacalizedFieldAction(*bound, [] { return locale().GetString("ids_yes") + "!"; });
    locale().AddLoacalizedFieldAction(*gone, [&] { return std::to_string(++callsOfGone); });
    const auto shown = [&] { return inLayout->Get() + following->Get() + once->Get() + bound->Get(); };
    EXPECT_EQ(shown(), "YesNoNoYes!");

    gone->Self().Destroy();
    Step();
    locale().SetLanguage("German");
    // The third part is still "No": a LocaleItem fills in its text once and does not follow the
    // language, unlike a LocalizedItem.
    EXPECT_EQ(shown(), "JaNeinNoJa!");
    EXPECT_EQ(overwritten->Get(), "mine");
    // The one call was made when the action was added. The change of language must not call it
    // again for a label that is destroyed.
    EXPECT_EQ(callsOfGone, 1);
    Restart();
    EXPECT_EQ(locale().CurrentLanguage(), "German");
}

TEST_F(Locale, GapsInATableAreBridged) {
    // Stands in for the Thai table with two gaps: ids_yes is missing altogether and ids_no has no
    // text.
    Overlay("localization/text_TH.asset.json", R"([{"id": "ids_no"}, {"id": "ids_ok", "text": "a;;b"}])");
    Restart();
    // Russian comes first so that the source of a missing text shows: ids_yes keeps its Russian
    // text, not the English one.
    locale().SetLanguage("Russian");
    locale().SetLanguage("Thai");
    EXPECT_EQ(locale().GetString("ids_yes"), "Да");
    // An entry without a text gives a single space, while a key that no table has gives an empty
    // string.
    EXPECT_EQ(locale().GetString("ids_no"), " ");
    EXPECT_EQ(locale().GetString("unknown"), "");
    // The empty part between the two separators is kept, so positions in the array stay true.
    EXPECT_EQ(locale().GetStringArray("ids_ok", ';'), (std::vector<std::string>{"a", "", "b"}));
    // A language that does not exist falls back to English.
    locale().SetLanguage("Klingon");
    EXPECT_EQ(locale().GetString("ids_yes"), "Yes");
}

TEST_F(Locale, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    // Matches a brace followed by a digit up to the closing brace, so {0} is found and so is a
    // form with a format such as {0:N1}.
    const std::regex placeholder(R"(\{\d[^}]*\})");
    const auto read = [&](const std::string& code) {
        std::map<std::string, std::set<std::string>> placeholders;
        for (const Json& entry : Resources::ReadJson("localization/text_" + code, ".asset.json")->Items()) {
            EXPECT_FALSE(entry["text"].String().empty()) << entry.Place();
            // Kept as a set, so a translation may reorder or repeat placeholders but not drop or
            // add one.
            placeholders[entry["id"].String()] = Matches(entry["text"].String(), placeholder);
        }
        return placeholders;
    };
    const auto english = read("EN");
    for (const Language& language : locale().AvailableLanguages()) {
        const auto other = read(language.code);
        EXPECT_EQ(other.size(), english.size()) << language.name;
        // Together with the equal sizes above, finding each English key also rules out extra keys
        // in the other language.
        for (const auto& [key, placeholders] : english)
            EXPECT_TRUE(other.contains(key) && other.at(key) == placeholders) << key << " in " << language.name;
    }
}

TEST_F(Locale, EveryWordOfEveryLanguageWouldPassAsAPlayersName) {
    // Splits at spaces, line breaks and tabs alone, so punctuation stays attached and has to pass
    // as well.
    const std::regex word(R"([^ \n\t]+)");
    for (const Language& language : locale().AvailableLanguages()) {
        for (const Json& entry : Resources::ReadJson("localization/text_" + language.code, ".asset.json")->Items()) {
            for (const std::string& each : Matches(entry["text"].String(), word))
                EXPECT_TRUE(Engine::ShownText::IsFitName(each)) << each << " in " << entry.Place();
        }
    }
}

TEST_F(Locale, EveryKeyThatTheSettingsNameHasAText) {
    const std::regex key(R"(ids_\w+)");
    for (const std::string& path : Resources::List("Settings", ".asset.json")) {
        // Searches the whole file as text, so a key is found in whatever field it stands. The
        // service gives an empty string for a key it does not know, which is what the check
        // detects.
        for (const std::string& name : Matches(Resources::ReadJson(path, ".asset.json")->Dump(), key))
            EXPECT_NE(locale().GetString(name), "") << name << " in " << path;
    }
}

TEST(SystemLanguage, ComesFromTheLocalesLanguageAndRegion) {
    // The encoding after the dot and the modifier after @ are ignored. The region matters for
    // Portuguese and Spanish, while Austria still gives German. The code "the" must not pass for
    // Thai because of its first two letters, and whatever is not offered becomes English.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "German"},
        {"pt_BR.UTF-8", "Portuguese(BR)"},
        {"pt_PT", "Portuguese"},
        {"es_ES@euro", "Spanish"},
        {"es_MX.UTF-8", "Spanish(LATAM)"},
        {"the_NP", "English"},
        {"ja_JP", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Quorval
