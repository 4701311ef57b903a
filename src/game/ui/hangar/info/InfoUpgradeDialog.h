#pragma once

#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/hangar/info/CardFlight.h"
#include "game/ui/hangar/info/TankSheet.h"
#include "game/ui/hangar/info/UpgradeControls.h"

namespace Quorval {

class IPlayerDataService;

/// A tank's figures with the player's mastery bonuses; its data is the `TankRecord`. Over the hangar tab it also
/// upgrades, buys missing cards and leafs through the hangar's list.
class InfoUpgradeDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    void SetButtonListeners() override;

    void Draw();
    /// True when the player has the cards for the next level.
    bool DrawOwned();
    void DrawNotOwned();
    void DrawInformationMode();

    void OnUpgradeButtonClick();
    void OnBuyCardsButtonClick();
    void OnUseButtonClick();
    void OnNextButtonClick();
    void OnPrevButtonClick();
    void ShowListed(int index);

    bool IsFullMode() const;
    int MissingCards() const;
    int MissingCardsPrice() const;

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<TankSheet> _sheet;
    Ref<CardFlight> _flight;
    UpgradeControls _controls;
    Ref<Object> _rewardRow;
    LevelRewardTexts _rewardTexts;
    Ref<Object> _lockedMark;
    Ref<Text> _lockedText;
    Ref<Button> _buyCardsButton;
    Ref<Text> _buyCardsPriceText;
    Ref<Button> _useButton;
    Ref<Button> _nextButton;
    Ref<Button> _prevButton;
    /// In the order of ItemRarity; a rarity may have none.
    std::array<Ref<Object>, 4> _rarityFrames;
    /// With the frames' lights. It moves down when there are no controls below it.
    Ref<Object> _content;

    const TankRecord* _tankRecord = nullptr;
    /// The tank's place in the hangar's list, or -1.
    int _tankRecordListIndex = -1;
    std::optional<TankLevel> _level;
    std::optional<TankLevel> _next;
};

}  // namespace Quorval
