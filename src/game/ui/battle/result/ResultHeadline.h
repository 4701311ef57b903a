#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct MatchOutcome;

/// Victory with the place, or elimination with the killer's name. The result screen has two: the banner that sweeps
/// in, and the heading that stays.
class ResultHeadline : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Show(const MatchOutcome& outcome);

private:
    Ref<Object> _victoryBg;
    Ref<Object> _eliminatedBg;
    Ref<Text> _resultText;
    Ref<Text> _winPlaceText;
    Ref<Text> _nameText;
    Color _victoryTextColor;
    Color _defeatTextColor;
};

}  // namespace Quorval
