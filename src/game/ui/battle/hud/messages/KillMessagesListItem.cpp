/*
 * Serves both as the pattern for a kill feed's lines and as the lines themselves. AddCopyTo makes
 * a line, and SetData fills it and starts the timer that removes it.
 */
#include "game/ui/battle/hud/messages/KillMessagesListItem.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<KillMessagesListItem> registered;
}

void KillMessagesListItem::Describe(Fields& fields) {
    fields.Required("killerText", _killerText);
    fields.Required("victimText", _victimText);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("hideDelay", _hideDelay);
    fields.Optional("hideDuration", _hideDuration);
}

KillMessagesListItem& KillMessagesListItem::AddCopyTo(Object& list) const {
    Object& line = Clone(Self(), &list);
    // The copy is switched on here, so the pattern itself can stay inactive.
    line.SetActive(true);
    line.SetSiblingIndex(0);
    return line.Require<KillMessagesListItem>();
}

void KillMessagesListItem::SetData(std::string killerName, std::string victimName, Color killerColor,
                                   Color victimColor) {
    _killerText->SetLiteral(std::move(killerName));
    _killerText->color = killerColor;
    _victimText->SetLiteral(std::move(victimName));
    _victimText->color = victimColor;
    // By default the line goes 6 seconds after this call, 5 waiting and 1 fading. A copy that
    // never gets its data is never removed.
    _canvasGroup->FadeTo(0, _hideDuration).Delay(_hideDelay).OnComplete([this] { Self().Destroy(); });
}

}  // namespace Quorval
