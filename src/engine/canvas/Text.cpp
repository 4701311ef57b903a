/*
 * Turns a string into styled characters, lays them out and shrinks them until they fit the widget.
 * Current is the gate to the cache: it reparses when the string, look or literal flag differs from
 * what was cached, and clears every measurement with it. Measuring uses Lay at full size, while
 * Draw, CaretAt and FitIn go through FittedTo and so agree on the layout. When a key is set, the
 * string is whatever the Translator shows for it.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Translator.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
// Letters do not reach the edges of their line, so a box may be this much lower than the lines in it.
constexpr float heightSlack = 0.25f;

}  // namespace

const Registered<Text> textType;

std::string Text::Escape(std::string_view words) {
    std::string escaped;
    for (const char byte : words) {
        escaped += byte;
        // A zero-width space keeps "<b>" from being read as a tag. Going byte by byte is fine,
        // since '<' never occurs inside a longer UTF-8 sequence.
        if (byte == '<') escaped += "\u200B";
    }
    return escaped;
}

void Text::Describe(Fields& fields) {
    // Comes before the look, because SetStyle replaces all of it and would undo single values read
    // earlier.
    fields.Optional("style", style);
    look.Describe(fields);
    fields.Optional("text", text);
    fields.Optional("translate", translate);
    fields.Optional("color", color);
    fields.Optional("align", align);
    fields.Optional("wrap", wrap);
    fields.Optional("minSize", minSize);
    fields.Optional("literal", literal);
}

void Text::OnCreate() {
    Graphic::OnCreate();
    if (translate && key.empty() && Translator::IsKey(text)) SetKey(text);
}

void Text::Set(std::string shown) {
    if (!key.empty()) {
        key.clear();
        // Binding with the key now empty ends the following of the old one, so a change of
        // language does not replace the new words.
        Use<Translator>().Bind(*this, key);
    }
    text = std::move(shown);
}

void Text::SetLiteral(std::string shown) {
    Set(std::move(shown));
    literal = true;
}

void Text::SetKey(std::string newKey) {
    key = std::move(newKey);
    // The key itself stands in until a translation arrives. It is set before Bind, which could
    // otherwise have its words overwritten.
    text = key;
    Use<Translator>().Bind(*this, key);
}

std::string Text::Shown() const {
    std::u32string shown;
    // Built from the parsed characters, so tags are gone and capitals are applied.
    for (const StyledCharacter& styled : Current().characters) shown += styled.character;
    return Utf8::Encode(shown);
}

void Text::SetStyle(std::string_view name) {
    const Theme::ColoredText& named = Theme::Current().TextNamed(name);
    look = named.look;
    // A colour equal to the last style's counts as the style's own and follows the new style; a
    // different one stays.
    if (color == styleColor) color = named.color;
    styleColor = named.color;
}

float Text::ContentWidth() const {
    Cache& known = Current();
    if (!known.width) known.width = Lay(unlimited, 1).size.x;
    return *known.width;
}

float Text::ContentHeight(float width) const {
    Cache& known = Current();
    // Remembers one width only, as x, with its height as y.
    if (!known.heightAtWidth || known.heightAtWidth->x != width) known.heightAtWidth = {width, Lay(width, 1).size.y};
    return known.heightAtWidth->y;
}

Rect Text::CaretAt(std::size_t index, const Rect& rect) const {
    const TextLayout& layout = FittedTo(rect.Size());
    // For empty text, a caret of the full size is placed by the alignment alone.
    Vec2 foot = rect.min + (rect.Size() - Vec2(0, look.size)) * AnchorPoint(align);
    float height = look.size;
    if (!layout.glyphs.empty()) {
        const TextLayout::Glyph& glyph = layout.glyphs[std::min(index, layout.glyphs.size() - 1)];
        // An index past the end puts the caret after the last line, with the last glyph's height.
        const float x = index < layout.glyphs.size() ? glyph.pen.x : layout.lineWidths.back();
        height = glyph.style.size;
        // The caret reaches a sixth of its height below the pen: 3 for size 18.
        foot = LineStarts(layout, rect)[glyph.line] + Vec2(x, glyph.pen.y - height / 6);
    }
    return {foot, foot + Vec2(0, height)};
}

void Text::Draw(Painter& painter, const Rect& rect) {
    if (color.a <= 0) return;
    const TextLayout& layout = FittedTo(rect.Size());
    TextStyle shrunk = look;
    // Must follow FittedTo, which sets the scale. Text shrunk from 20 to 15 has its outline of 2
    // drawn as 1.5.
    shrunk.outline *= cache.fittedScale;
    shrunk.shadow *= cache.fittedScale;
    painter.Glyphs(layout, LineStarts(layout, rect), shrunk, color);
}

Text::Cache& Text::Current() const {
    const std::string& source = Get();
    // The inputs are compared on each use because look and literal are public and change without
    // notice.
    if (cache.source == source && cache.look == look && cache.literal == literal) return cache;
    cache = {};
    cache.source = source;
    cache.look = look;
    cache.literal = literal;
    cache.characters = (literal ? ReadLiteral : ReadMarkup)(source, look.size, look.bold);
    if (look.upper) MakeUpperCase(cache.characters, Use<Translator>().dottedCapitalI);
    return cache;
}

TextLayout Text::Lay(float width, float scale) const {
    return TextLayout::Make(Use<FontSet>(), Current().characters, {wrap ? width : unlimited, scale, look.lineSpacing});
}

const TextLayout& Text::FittedTo(Vec2 room) const {
    Cache& known = Current();
    if (known.fittedTo == room) return known.fitted;
    known.fittedTo = room;
    // Size 18 with a minimum of 11 tries 18, 17 and so on down to 11, then keeps that even if it
    // spills. The first size is tried whatever the minimum.
    for (float size = look.size;; size -= 1) {
        known.fittedScale = size / look.size;
        known.fitted = Lay(room.x, known.fittedScale);
        const Vec2 spare = room + Vec2(0.5f, size * heightSlack) - known.fitted.size;
        // A word broken across lines counts as spilling, so the text shrinks before it settles for
        // that.
        known.spills = spare.x < 0 || spare.y < 0 || known.fitted.brokeWord;
        if (!known.spills || size - 1 < std::max(minSize, 1.0f)) break;
    }
    return known.fitted;
}

Text::Fit Text::FitIn(Vec2 room) const {
    // Fills the cache that the next line reads.
    FittedTo(room);
    return {look.size * cache.fittedScale, cache.spills};
}

std::vector<Vec2> Text::LineStarts(const TextLayout& layout, const Rect& rect) const {
    const Vec2 share = AnchorPoint(align);
    // Lines share one top, as the pens hold the height within the block. A block 40 high, centred
    // in 0 to 100, starts at 70.
    const float top = rect.max.y - (rect.Size().y - layout.size.y) * (1 - share.y);
    std::vector<Vec2> starts;
    for (const float width : layout.lineWidths)
        starts.emplace_back(rect.min.x + (rect.Size().x - width) * share.x, top);
    return starts;
}

}  // namespace Engine
