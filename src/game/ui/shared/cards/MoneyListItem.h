#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// An amount of money among rewards.
class MoneyListItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetMoneyCount(int value, bool showCounters);

private:
    Ref<Text> _countText;
};

}  // namespace Quorval
