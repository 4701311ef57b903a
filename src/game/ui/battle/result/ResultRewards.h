#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class MatchPayout;

/// The row of reward tiles on the result screen. It is unseen until it is revealed.
class ResultRewards : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Show(const MatchPayout& payout);
    void Reveal();

private:
    void ShowChest(const MatchPayout& payout);

    Ref<Group> _rewardHolder;
    Ref<Text> _moneyCountText;
    Ref<Text> _keysCountText;
    Ref<Object> _goldItem;
    Ref<Text> _goldCountText;
    Ref<Image> _caseImage;
    Ref<Image> _caseImageLight;
    Ref<Text> _caseNameText;
    Ref<Object> _caseFullIcon;
};

}  // namespace Quorval
