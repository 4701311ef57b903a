#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// One thing that a skill still needs.
class RequirementListItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetMessageText(std::string text);

private:
    Ref<Text> _messageText;
};

}  // namespace Quorval
