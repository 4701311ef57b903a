#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/ui/hangar/card/TankClassIcon.h"
#include "game/ui/hangar/info/TankFigures.h"

namespace Quorval {

/// What the tank panel and the tank dialog both tell about one level of a tank: its picture, class, rarity, figures
/// and abilities.
class TankSheet : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// With `higher`, the figures show the gains of an upgrade to it.
    void Show(const TankLevel& level, const std::optional<TankLevel>& higher, PowerMeasure comparedPower);
    /// Adds what the player's skills give to the level that is shown.
    void ShowMasteryBonuses();

private:
    void OnCreate() override;
    void OnSkillsInfoButtonClick();
    void ShowAbilities();
    void ShowRarity(ItemRarity rarity);

    Ref<Text> _nameText;
    Ref<Image> _tankImage;
    Ref<Text> _descriptionText;
    Ref<TankClassIcon> _classIcon;
    Ref<Image> _rarityBackground;
    Ref<Text> _rarityText;
    std::array<Ref<HangarTankParamItem>, SpeedRow + 1> _rows;
    Ref<Object> _masteryBonusMark;
    /// The parent of each is its slot.
    std::vector<Ref<Image>> _abilityIcons;
    Ref<Object> _noAbilitiesMark;
    Ref<Button> _skillsInfoButton;

    std::optional<TankLevel> _level;
};

}  // namespace Quorval
