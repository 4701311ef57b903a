#pragma once

#include <vector>

#include "engine/input/Finger.h"
#include "game/ui/shared/ranks/TrophyListItem.h"

namespace Quorval {

/// One level on the levels screen, with its rewards. Touching one that waits collects it.
class LevelListItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(int level, bool isCurrent);

private:
    void OnCreate() override;
    void OnFingerDown(const Finger& finger);

    Ref<Text> _levelText;
    Ref<Text> _nameText;
    Ref<Text> _ratingText;
    Ref<Image> _levelIcon;
    Ref<Object> _currentLight;
    Ref<Object> _rewardContainer;
    Asset<Template> _rewardTemplate;

    std::vector<Ref<TrophyListItem>> _rewards;
};

}  // namespace Quorval
