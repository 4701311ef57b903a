#pragma once

#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Theme.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine {

/// Text that wraps and then shrinks to stay inside its widget. It understands `<color=#RRGGBB[AA]>`, `<size=N>` and
/// `<b>` unless it is literal.
class Text : public Graphic {
public:
    /// Makes someone else's words safe to put inside marked-up text.
    static std::string Escape(std::string_view words);

    void Describe(Fields& fields) override;

    void Set(std::string shown);
    /// For other people's names: from now on tags are shown as they are written.
    void SetLiteral(std::string shown);
    /// Shows the translation of an "ids_" key, and follows changes of language. A layout's "text" does the same.
    void SetKey(std::string key);
    /// What the game's binder shows for the key; it leaves the text bound to the key.
    void ShowTranslation(std::string words) { text = std::move(words); }
    /// The key that it follows, or nothing.
    const std::string& Key() const { return key; }
    /// Translated, with its tags.
    const std::string& Get() const { return text; }
    /// As the player reads it.
    std::string Shown() const;
    /// Also takes the style's colour, unless the text has been given one of its own.
    void SetStyle(std::string_view name);

    /// At full size, without wrapping.
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    /// The line in front of the character with that index, in the widget's plane.
    Rect CaretAt(std::size_t index, const Rect& rect) const;
    void Draw(Painter& painter, const Rect& rect) override;
    /// How it comes out in a box of that size: the size of its letters, and whether they still spill over the edges.
    struct Fit {
        float size = 0;
        bool spills = false;
    };
    Fit FitIn(Vec2 room) const;

    TextStyle look;
    Anchor align = Anchor::Center;
    bool wrap = true;
    /// It shrinks no further than this; a value at or above its size turns shrinking off.
    float minSize = 11;
    bool literal = false;

private:
    void OnCreate() override;

    /// What has been worked out from the text, and from what.
    struct Cache {
        std::string source;
        TextStyle look;
        bool literal = false;
        std::vector<StyledCharacter> characters;
        std::optional<float> width;
        std::optional<Vec2> heightAtWidth;
        std::optional<Vec2> fittedTo;
        TextLayout fitted;
        float fittedScale = 1;
        bool spills = false;
    };

    Cache& Current() const;
    TextLayout Lay(float width, float scale) const;
    const TextLayout& FittedTo(Vec2 room) const;
    std::vector<Vec2> LineStarts(const TextLayout& layout, const Rect& rect) const;

    std::string text;
    std::string key;
    /// Whether a key that the layout gives is translated.
    bool translate = true;
    Color styleColor;
    StyleField style{[this](std::string_view name) { SetStyle(name); }};
    mutable Cache cache;
};

}  // namespace Engine
