/*
 * Shows a number in a text object from the content, formatted with "{0}", with no currency sign
 * added.
 */
#include "game/framework/widgets/PriceItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<PriceItem> registered;
}

void PriceItem::Describe(Fields& fields) {
    fields.Required("priceText", _priceText);
}

void PriceItem::SetPrice(float price) {
    _priceText->Set(Format("{0}", price));
}

}  // namespace QuorvalDI
