#pragma once

#include <functional>

#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/shared/cards/CardsProgressBar.h"
#include "game/ui/shared/cards/TankLevel.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

class ILocaleService;
class IPlayerDataService;

/// One battle slot of the current deck: its tank, or the rank that opens it.
class HangarSlot : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows the tank that stands in the slot, if any.
    void ShowTank(const std::optional<TankLevel>& level);
    void SetArrowVisible(bool visible) { SetShown(_arrow, visible); }
    bool IsOpen() const;
    /// 0 when no rank opens the slot.
    int RankToUnlock() const;

    int SlotIndex = 0;
    std::function<void(int slotIndex)> OnSlotClick;

private:
    void onAppInitialized() override;
    void OnSlotButtonClick();

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<Button> _hitZone;
    Ref<Object> _openedContainer;
    Ref<Object> _closedContainer;
    Ref<Text> _unlockText;
    Ref<Object> _arrow;
    /// Covers the empty look of an open slot.
    Ref<Object> _tankHolder;
    Ref<Image> _tankIcon;
    Ref<Text> _tankNameLabel;
    Ref<Text> _tankLevelLabel;
    Ref<Text> _tankPowerLabel;
    Ref<Image> _rarityLight;
    ClassBadges _classBadges;
    Ref<CardsProgressBar> _progressBar;
};

}  // namespace Quorval
