#pragma once

#include "engine/scene/Animator.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/hangar/info/TankFigures.h"

namespace Quorval {

/// Presents the level that was just bought; its data is the `TankRecord`. The purchase has already granted the reward.
class TankUpgradeDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    void SetButtonListeners() override;
    void OnMessage(std::string_view name) override;
    void onClosedInternal() override;
    void OnDestroy() override;

    void StartCardsCountDown();
    void SetCardsCount(int count);
    /// Skips the presentation while that plays, and closes after it.
    void OnCloseButtonClick();

    Ref<Text> _titleText;
    Ref<Text> _oldLevelText;
    Ref<Text> _newLevelText;
    Ref<Text> _cardsCountText;
    Ref<Image> _cardsFill;
    Ref<Image> _tankImage;
    std::array<Ref<HangarTankParamItem>, GrowingFigureCount> _rows;
    LevelRewardTexts _rewardTexts;
    Ref<Animator> _presentation;
    Ref<Button> _continueButton;

    const TankUpgradeRewardRecord* _tankUpgradeRewardRecord = nullptr;
    int _maxCardsCount = 0;
    Tween _counterTween;
};

}  // namespace Quorval
