#pragma once

#include "engine/scene/Animator.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shop/opening/RewardCard.h"

namespace Quorval {

class IPlayerDataService;

/// Reveals the rewards in `BoxOpenRewardList`, a tap for each, and then all of them together. They have been granted
/// and saved before it opens.
class CaseOpeningScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    enum class Step { Turning, Revealed, ClosingChest, Summary };

    void onAppInitialized() override;

    void DrawRewardsList();
    Object& AddToRewardsList(const ItemData& reward);
    void ShowNextCardAnimation();
    void CloseChest();
    Routine ShowListItemsCo();

    void OnCloseButtonClick();
    void OnRewardCardAnimationEnd();
    void OnRewardCardAnimationNextStepEnd();

    Inject<IPlayerDataService> _playerDataService{this};

    /// The whole screen.
    Ref<Button> _tapArea;
    RewardCard _card;
    Ref<Animator> _cardsRotateAnimator;
    float _cardsInfoShowDuration = 0.33f;
    Ref<Text> _rewardsCount;
    Ref<Group> _rewardsCountHolder;
    Ref<Object> _rewardTankList;
    Ref<Object> _rewardTankListContainer;
    Asset<Template> _rewardItemPrefab;
    /// By the name of the currency.
    std::map<std::string, Asset<Template>, std::less<>> _rewardMoneyPrefabs;

    std::vector<Ref<Group>> _itemsList;
    Step _step = Step::Revealed;
};

}  // namespace Quorval
