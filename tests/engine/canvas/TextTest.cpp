/*
 * Checks text from markup to pixels: how tags become styled characters, how keys become
 * translations, where lines break, how long text shrinks and whether glyphs exist. Parsing and
 * layout are mostly called directly with a size and a wrap width, while the tests of the Text part
 * go through a shown widget. Expected lines and indices count characters, not bytes.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Translator.h"
#include "engine/canvas/text/FontSet.h"
#include "engine/core/Utf8.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using TextTest = CanvasTest;

TEST(Markup, TagsNestInEitherCase) {
    for (const char* marked : {"a<color=#FF000080>b<size=30><b>c</b></size><color=#00FF00>d</color>e</color>f",
                               "a<COLOR=#FF000080>b<Size=30><B>c</B></SIZE><Color=#00ff00>d</color>e</COLOR>f"}) {
        const auto read = ReadMarkup(marked, 18, false);
        ASSERT_EQ(read.size(), 6u) << marked;
        const auto red = Color::Parse("#FF000080");
        // One entry for each letter from a to f. A closing tag brings back what was in force
        // outside it, so e is red again after the green d.
        const std::optional<Color> colors[] = {{}, red, red, Color::Parse("#00FF00"), red, {}};
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].color, colors[i]) << marked << i;
            EXPECT_EQ(read[i].bold, i == 2) << marked << i;
            EXPECT_EQ(read[i].size, i == 2 ? 30 : 18) << marked << i;
        }
    }
}

TEST_F(TextTest, OnlyRealTagsDisappearAndNamesStayAsWritten) {
    Show(R"({"name": "It", "Text": {}})");
    Text& text = Part<Text>("It");
    // An unknown tag, a bad value or a lone bracket is shown as written.
    for (const char* kept : {"1 < 2 > 0", "<", "<color=plaid>x", "<size=>", "<i>"}) {
        text.Set(kept);
        EXPECT_EQ(text.Shown(), kept);
    }
    // Closing tags that match nothing still vanish. Escape puts a zero-width space after the
    // bracket, so the size tag is no longer read as one.
    text.Set("</b></size>x<b>" + Text::Escape("<size=300>"));
    EXPECT_EQ(text.Shown(), "x<\u200Bsize=300>");
    text.SetLiteral("<b>ids_name</b>");
    EXPECT_EQ(text.Shown(), "<b>ids_name</b>");
}

TEST_F(TextTest, KeysInLayoutsAreHandedToTheBinderAndSetTextIsLeftAlone) {
    std::string word = "<color=#FFFFFF>бой</color>";
    std::vector<std::string> bound;
    Use<Translator>().SetBinder([&](Text& text, const std::string& key) {
        bound.push_back(key);
        // An empty key tells the binder that the text was set by hand. Showing a translation then
        // would overwrite what Set just wrote.
        if (!key.empty()) text.ShowTranslation(word);
    });
    Show(R"({"name": "It", "Text": {"style": "title", "text": "ids_battle"}})");
    EXPECT_EQ(Inspection::TextOf(Named("It")), "БОЙ");
    EXPECT_EQ(Part<Text>("It").Key(), "ids_battle");
    word = "giriş";
    // With this flag a small i becomes İ instead of I, as the expected GİRİŞ shows.
    Use<Translator>().dottedCapitalI = true;
    Part<Text>("It").SetKey("ids_enter");
    EXPECT_EQ(Inspection::TextOf(Named("It")), "GİRİŞ");
    // Though it looks like a key, a string given to Set is kept as it is; the binder only hears of
    // it as the last, empty entry in bound.
    Part<Text>("It").Set("ids_player");
    EXPECT_EQ(Part<Text>("It").Get(), "ids_player");
    EXPECT_EQ(bound, (std::vector<std::string>{"ids_battle", "ids_enter", ""}));
}

TEST_F(TextTest, LinesBreakBetweenWordsAndNeverBeforeAMark) {
    const auto lay = [](std::string_view words, float width) {
        return TextLayout::Make(Use<FontSet>(), ReadLiteral(words, 20, false), {.wrapWidth = width});
    };
    // One unit too narrow for both words. Glyph 5 is the space and stays on the first line, glyph
    // 6 starts the second, and the newline makes a third.
    const TextLayout words = lay("heavy tank\nx", lay("heavy tank", 1000).size.x - 1);
    EXPECT_EQ(words.glyphs[5].line, 0u);
    EXPECT_EQ(words.glyphs[6].line, 1u);
    EXPECT_EQ(words.lineWidths.size(), 3u);
    EXPECT_FALSE(words.brokeWord);

    // No syllable fits a width of 1, yet each consonant keeps its vowel and tone mark: 18
    // characters in groups of three make six lines.
    const TextLayout thai = lay("ที่นี่ที่นี่ที่นี่", 1);
    ASSERT_EQ(thai.lineWidths.size(), 6u);
    for (std::size_t i = 0; i < thai.glyphs.size(); ++i) EXPECT_EQ(thai.glyphs[i].line, i / 3);
}

TEST_F(TextTest, ThaiBreaksOnlyWhereItsDictionaryEndsAWord) {
    // "Upgraded here": a syllable starts inside the word for "upgrade", at its leading vowel.
    const std::u32string line = U"ตามเลเวลที่อัปเกรดไว้ที่นี่";
    const std::size_t upgrade = line.find(U"อัปเกรด");
    const auto characters = ReadLiteral(Utf8::Encode(line), 20, false);
    const float full = TextLayout::Make(Use<FontSet>(), characters, {}).size.x;
    int wrapped = 0;
    for (float width = full / 3; width < full; width += 2) {
        const TextLayout layout = TextLayout::Make(Use<FontSet>(), characters, {.wrapWidth = width});
        ASSERT_FALSE(layout.brokeWord) << width;
        wrapped += layout.lineWidths.size() > 1;
        // The word has seven characters, so upgrade + 6 is its last; both ends must share a line
        // at every width tried.
        EXPECT_EQ(layout.glyphs[upgrade].line, layout.glyphs[upgrade + 6].line) << width;
    }
    // Without a layout that really wrapped, the loop above would prove nothing.
    EXPECT_GT(wrapped, 0);
}

TEST_F(TextTest, LongTextShrinksToStayInside) {
    Show(R"({"name": "It", "Widget": {"size": [120, 30]}, "Text": {"size": 28, "text": "Einstellungen"}})");
    const Rect room = Part<Widget>("It").LocalRect();
    // ContentWidth still reports the width before shrinking. The carets before the first and after
    // the 13th letter show the drawn width, which must nearly fill the 120.
    ASSERT_GT(Part<Text>("It").ContentWidth(), 120);
    const Rect first = Part<Text>("It").CaretAt(0, room);
    const Rect last = Part<Text>("It").CaretAt(13, room);
    EXPECT_EQ(first.min.y, last.min.y);
    EXPECT_NEAR(last.min.x - first.min.x, 116, 4.5f);
}

TEST_F(TextTest, EveryScriptHasItsOwnGlyphs) {
    const auto ink = [](char32_t character) { return Use<FontSet>().Rasterise({character, true, 24}).coverage; };
    for (const char32_t character : Utf8::Decode("AßЖіğİıกที★")) {
        EXPECT_FALSE(ink(character).empty());
        // U+10FFFE is a noncharacter, so its picture is that of a missing glyph; a script without
        // a font would match it.
        EXPECT_NE(ink(character), ink(0x10FFFE)) << Utf8::Encode({&character, 1});
    }
}

}  // namespace
}  // namespace Engine
