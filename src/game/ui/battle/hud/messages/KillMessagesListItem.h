#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// One line of a kill feed. It fades away by itself.
class KillMessagesListItem : public Behaviour {
public:
    /// Puts a copy of this line at the top of the list.
    KillMessagesListItem& AddCopyTo(Object& list) const;

    void Describe(Fields& fields) override;

    void SetData(std::string killerName, std::string victimName, Color killerColor, Color victimColor);

private:
    Ref<Text> _killerText;
    Ref<Text> _victimText;
    Ref<Group> _canvasGroup;
    float _hideDelay = 5;
    float _hideDuration = 1;
};

}  // namespace Quorval
