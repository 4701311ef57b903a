#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/ranks/LevelItem.h"

namespace Quorval {

class ILocaleService;
class IPlayerDataService;

/// The lobby tab that lists the levels side by side, each with its rewards of the trophy road.
class LevelsScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnStart() override { Self().SetSiblingIndex(0); }
    void OnUpdate() override;
    void ShowArrows(Vec2 position);
    Routine CenterOn(Ref<Widget> item);

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<ScrollView> _scrollView;
    Ref<Object> levelsContainer;
    Asset<Template> _levelTemplate;
    Ref<LevelItem> _levelItem;
    Ref<Object> _leftArrow;
    Ref<Object> _rightArrow;
    Ref<Text> _seasonText;
};

}  // namespace Quorval
