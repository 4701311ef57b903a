/*
 * Shows an amount as plain digits, or blanks the text when counters are off, so that a reused item
 * keeps no old number.
 */
#include "game/ui/shared/cards/MoneyListItem.h"

#include "engine/scene/Fields.h"

namespace Quorval {
namespace {
const Registered<MoneyListItem> registered;
}

void MoneyListItem::Describe(Fields& fields) {
    fields.Required("countText", _countText);
}

void MoneyListItem::SetMoneyCount(int value, bool showCounters) {
    _countText->Set(showCounters ? std::to_string(value) : "");
}

}  // namespace Quorval
