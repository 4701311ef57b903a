/*
 * Puts one message into a text that the layout must supply, moving the string on instead of
 * copying it.
 */
#include "game/ui/hangar/widgets/RequirementListItem.h"

#include "engine/scene/Fields.h"

namespace Quorval {
namespace {
const Registered<RequirementListItem> registered;
}

void RequirementListItem::Describe(Fields& fields) {
    fields.Required("messageText", _messageText);
}

void RequirementListItem::SetMessageText(std::string text) {
    _messageText->Set(std::move(text));
}

}  // namespace Quorval
