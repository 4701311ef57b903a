/*
 * Lists the keys under which box and text styles are read from data. The theme's styles use these
 * lists, and a Text widget adds the text keys to its own.
 */
#include "engine/canvas/Styles.h"

#include "engine/scene/Fields.h"

namespace Engine {

// A new member needs a line here to be readable; the defaulted comparison includes it without one.
void BoxStyle::Describe(Fields& fields) {
    fields.Optional("fill", fill);
    fields.Optional("fillEnd", fillEnd);
    fields.Optional("sideways", sideways);
    fields.Optional("radius", radius);
    fields.Optional("border", border);
    fields.Optional("borderColor", borderColor);
    fields.Optional("depth", depth);
    fields.Optional("depthColor", depthColor);
    fields.Optional("bevel", bevel);
    fields.Optional("gloss", gloss);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowDrop", shadowDrop);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("skew", skew);
}

// These keys share one level with those of Text and Theme::ColoredText, so their names must not
// clash.
void TextStyle::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("bold", bold);
    fields.Optional("upper", upper);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
    fields.Optional("outlineColor", outlineColor);
}

}  // namespace Engine
