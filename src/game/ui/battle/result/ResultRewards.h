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

    /// A battle lost where a victory would have brought a chest shows that chest, locked.
    void Show(const MatchPayout& payout, bool mayWinChest);
    void Reveal();

private:
    void ShowChest(const MatchPayout& payout, bool mayWinChest);

    Ref<Group> _rewardHolder;
    Ref<Text> _moneyCountText;
    Ref<Text> _keysCountText;
    Ref<Object> _goldItem;
    Ref<Text> _goldCountText;
    Ref<Image> _caseImage;
    Ref<Image> _caseImageLight;
    Ref<Text> _caseNameText;
    Ref<Object> _caseFullIcon;
    Ref<Object> _caseLockIcon;
};

}  // namespace Quorval
