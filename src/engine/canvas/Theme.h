#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/canvas/Styles.h"
#include "engine/core/Json.h"

namespace Engine {

/// The named looks of UI/Theme. Asking for one that is not there throws a ContentError.
class Theme {
public:
    struct ColoredText {
        TextStyle look;
        Color color;

        void Describe(Fields& fields);
    };

    static const Theme& Current();

    void Read(const Json& json);
    Color ColorNamed(std::string_view name) const;
    const BoxStyle& BoxNamed(std::string_view name) const;
    const ColoredText& TextNamed(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Color> colors;
    ByName<BoxStyle> boxes;
    ByName<ColoredText> texts;
};

/// The "style" field of a layout. Reading it applies a style, so the keys after it can change single values.
class StyleField {
public:
    explicit StyleField(std::function<void(std::string_view)> apply) : apply(std::move(apply)) {}
    /// A clone copies the values themselves.
    StyleField& operator=(const StyleField&) { return *this; }

    void Read(const Json& json) const;

private:
    std::function<void(std::string_view)> apply;
};

}  // namespace Engine
