#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/ScrollView.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IPlayerDataService;

/// The mastery tab: a map of `SkillItem` nodes that can be dragged about.
class SkillTreeScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnStart() override { _map->SetHorizontalPosition(0.5f); }

    Inject<IPlayerDataService> _playerDataService{this};
    Ref<ScrollView> _map;
    Ref<Text> _skillPointsText;
    // These play their clip whenever they are shown.
    Ref<Object> _upgradeEffect;
    Ref<Object> _commonUpgradeEffect;
};

}  // namespace Quorval
