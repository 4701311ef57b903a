#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/hangar/mastery/SkillItem.h"
#include "game/ui/hangar/widgets/RequirementListItem.h"

namespace Quorval {

class IPlayerDataService;
struct ItemRecord;

/// Describes a skill and sells one level of it; its data is the `SkillItem`.
class SkillInfoUpgradeScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    /// A level's name, and the skill's effect at that level.
    struct EffectLine {
        void Describe(Fields& fields);
        void Show(std::string levelName, std::string effect) const;

        Ref<Text> label;
        Ref<Text> value;
    };

    void SetButtonListeners() override;

    void DrawHeading(const SkillItem& node, const ItemRecord& item);
    void DrawEffects();
    void DrawRequirements();
    void DrawPrices();
    std::string EffectAt(int level) const;
    void OnUpgradeButtonClick();

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<Object> _iconHolder;
    Ref<Image> _iconBackground;
    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    Ref<Text> _commonNoteText;
    Ref<Object> _notLearnedHolder;
    EffectLine _firstLevel;
    EffectLine _topLevel;
    Ref<Object> _learnedHolder;
    /// Its label lies on the progress bar.
    EffectLine _currentLevel;
    Ref<Image> _progressImage;
    Ref<Object> _nextLevelHolder;
    EffectLine _nextLevel;
    Ref<Object> _requirementHolder;
    /// Hidden; its copies become its siblings.
    Ref<RequirementListItem> _requirementTemplate;
    Ref<Button> _upgradeButton;
    Ref<Text> _skillPointCostText;
    Ref<Text> _moneyCostText;

    const SkillTreeRecord* _skillTreeRecord = nullptr;
};

}  // namespace Quorval
