/*
 * Puts a product's picture, localised name, amount and optional tag into the widgets that a layout
 * supplies.
 */
#include "game/ui/shop/items/ProductFace.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace Quorval {

void ProductFace::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("countText", _countText);
    fields.Required("nameText", _nameText);
    fields.Required("tagHolder", _tagHolder);
    fields.Required("tagText", _tagText);
}

void ProductFace::Show(const std::string& icon, const std::string& nameKey, int count) const {
    _icon->LoadPicture(icon);
    _nameText->SetKey(nameKey);
    // A count of 500 reads "x500".
    _countText->Set(Format("x{0}", count));
}

void ProductFace::ShowTag(bool mostPopular, bool bestValue) const {
    _tagHolder->SetActive(mostPopular || bestValue);
    // With neither flag set the text still becomes "most popular", but its holder is hidden.
    _tagText->SetKey(bestValue ? "ids_best_value" : "ids_most_popular");
}

}  // namespace Quorval
