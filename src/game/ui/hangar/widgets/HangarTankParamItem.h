#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// One figure of a tank: an icon, a name, a value and what mastery adds to it.
class HangarTankParamItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Also hides the bonus.
    void InitData(std::string paramName, std::string paramValue, int iconIndex = 0);
    void InitBonusData(std::string bonusValue);
    void SetUpgradeColor() { _bgImage->color = _bgUpgradeColor; }
    void SetNormalColor() { _bgImage->color = _bgNormalColor; }
    void HideAllIcons();

private:
    std::vector<Ref<Image>> _icons;
    Ref<Text> _paramNameText;
    Ref<Text> _paramValueText;
    Ref<Text> _bonusText;
    Ref<Object> _bonusHolder;
    Ref<Image> _bgImage;
    Color _bgNormalColor;
    Color _bgUpgradeColor;
};

}  // namespace Quorval
