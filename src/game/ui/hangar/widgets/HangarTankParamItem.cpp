/*
 * Fills one row of a tank's figures. `InitData` resets the row to a single icon without a bonus,
 * so `InitBonusData` has to follow it, not precede it.
 */
#include "game/ui/hangar/widgets/HangarTankParamItem.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

const Registered<HangarTankParamItem> hangarTankParamItemType;

void HangarTankParamItem::Describe(Fields& fields) {
    fields.Required("icons", _icons);
    fields.Required("paramNameText", _paramNameText);
    fields.Required("paramValueText", _paramValueText);
    fields.Optional("bonusText", _bonusText);
    fields.Optional("bonusHolder", _bonusHolder);
    fields.Required("bgImage", _bgImage);
    fields.Required("bgNormalColor", _bgNormalColor);
    fields.Required("bgUpgradeColor", _bgUpgradeColor);
}

void HangarTankParamItem::InitData(std::string paramName, std::string paramValue, int iconIndex) {
    _paramNameText->Set(std::move(paramName));
    _paramValueText->Set(std::move(paramValue));
    HideAllIcons();
    // `at` throws for an index without an icon. A negative one becomes a huge number in the cast
    // and throws as well, by which time the texts are set and the icons hidden.
    SetShown(_icons.at(static_cast<std::size_t>(iconIndex)), true);
    SetShown(_bonusHolder, false);
}

void HangarTankParamItem::InitBonusData(std::string bonusValue) {
    SetShown(_bonusHolder, true);
    // The text is optional in the layout, so a row without it just skips the value.
    if (_bonusText) _bonusText->Set(std::move(bonusValue));
}

void HangarTankParamItem::HideAllIcons() {
    for (const Ref<Image>& icon : _icons) SetShown(icon, false);
}

}  // namespace Quorval
