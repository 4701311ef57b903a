#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct RaitingRewardRecord;

/// The player's level with the bar towards the next one, and one reward of the trophy road.
class LevelItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Comes before any of the others.
    void SetLevel(int level);
    /// Shows a gain of rating that has not been applied yet.
    void SetAdditionalExp(int gain);
    /// Shows the first reward that can be claimed, or else the coming one.
    void SetRewards();
    void SetNextRewards();

private:
    void ShowLevel(int level, int exp);
    void HideRewards();
    void ShowReward(const RaitingRewardRecord& reward, const Ref<Object>& holder);
    void ShowComingReward(std::string (*caption)(int level));

    Ref<Image> _levelIcon;
    Ref<Text> _levelText;
    Ref<Text> _expText;
    Ref<Image> _expBar;
    Ref<Image> _additionalExpBar;
    Ref<Object> _rewardContainer;
    Asset<Template> _rewardTemplate;
    Ref<Object> _nextRewardHolder;
    Ref<Text> _nextRewardLevelText;
    Ref<Object> _availableRewardHolder;

    int _level = 0;
};

}  // namespace Quorval
