#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IPlayerDataService;

/// The first cell of the hangar's list: how many tanks the player has, and the button that changes their order.
class SortTanksListItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;
    void SetCounts(int openedTanksCount, int totalTanksCount);

private:
    void onAppInitialized() override;
    void OnSortClick();
    void ShowSort();

    Inject<IPlayerDataService> _playerDataService{this};
    Ref<Text> _tanksCountText;
    Ref<Text> _tanksSortText;
    Ref<Button> _sortButton;
};

}  // namespace Quorval
