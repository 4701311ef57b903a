#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/ui/hangar/info/CardFlight.h"
#include "game/ui/hangar/info/TankSheet.h"
#include "game/ui/hangar/info/UpgradeControls.h"

namespace Quorval {

class IPlayerDataService;

/// Describes the chosen tank beside its model. On the arsenal tab it upgrades the tank; anywhere else it shows the
/// first level, and selects or buys the tank.
class InfoUpgradePanel : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Null hides the panel.
    void InitWithData(const TankRecord* tankRecord);
    Button& UpgradeButton() const { return *_controls.upgradeButton; }

private:
    void onAppInitialized() override;

    void Draw();
    /// True when the player has the cards for the next level.
    bool DrawOwned();
    void DrawNotOwned();

    void OnSelectButtonClick();
    void OnUpgradeButtonClick();
    void OnBuyTankHangarButtonClick();
    void OnBuyTankButtonClick();
    void RedrawWithList();

    bool IsUpgradeMode() const;
    /// The shop gives the tank away.
    bool IsProductTank() const;
    Price TankPrice() const;

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<TankSheet> _sheet;
    Ref<CardFlight> _flight;
    UpgradeControls _controls;
    Ref<Object> _maxLevelMark;
    Ref<Button> _buyTankButton;
    Ref<Text> _buyTankPriceText;
    Ref<Image> _buyTankPriceIcon;
    Ref<Button> _selectButton;
    Ref<Object> _selectedMark;

    const TankRecord* _tankRecord = nullptr;
    std::optional<TankLevel> _level;
    std::optional<TankLevel> _next;
};

}  // namespace Quorval
