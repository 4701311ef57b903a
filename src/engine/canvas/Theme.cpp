/*
 * Holds the named colours, box styles and text styles, and hands them out by name. Every lookup
 * goes through Named, which throws for an unknown name. StyleField connects a layout's style key
 * to such a lookup and turns the error into one of the JSON value.
 */
#include "engine/canvas/Theme.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const auto& Named(const auto& known, std::string_view name, std::string_view kind) {
    const auto found = known.find(name);
    if (found == known.end()) throw ContentError{fmt::format("the theme has no {} \"{}\"", kind, name)};
    return found->second;
}

/// A style may start "like" an earlier one.
template <class Styles>
void ReadStyles(Styles& styles, const Json& json) {
    for (const auto& [name, values] : json.Members()) {
        auto& style = styles[name];
        // The copy comes first, so that the style's own values then replace single ones. A style
        // further down is not in the map yet and cannot be named.
        if (const auto like = values.Find("like")) style = Named(styles, like->String(), "style");
        Fields::Of(style).Read({&values, 1}, {}, "like");
    }
}

}  // namespace

void Theme::ColoredText::Describe(Fields& fields) {
    look.Describe(fields);
    fields.Optional("color", color);
}

const Theme& Theme::Current() {
    return *Resources::Load<Theme>("UI/Theme");
}

void Theme::Read(const Json& json) {
    ReadField(colors, json["colors"]);
    // Boxes and texts have separate maps, so "like" finds only styles of the same kind.
    ReadStyles(boxes, json["boxStyles"]);
    ReadStyles(texts, json["textStyles"]);
}

Color Theme::ColorNamed(std::string_view name) const {
    return Named(colors, name, "colour");
}

const BoxStyle& Theme::BoxNamed(std::string_view name) const {
    return Named(boxes, name, "box style");
}

const Theme::ColoredText& Theme::TextNamed(std::string_view name) const {
    return Named(texts, name, "text style");
}

void StyleField::Read(const Json& json) const {
    const std::string& name = json.String();
    try {
        apply(name);
    } catch (const ContentError& error) {
        // Named knows just the missing name; the JSON value stands for the place that asked for
        // it.
        json.Fail(error.what());
    }
}

}  // namespace Engine
