#pragma once

#include <array>
#include <span>

#include "game/ui/hangar/widgets/HangarTankParamItem.h"
#include "game/ui/shared/cards/TankLevel.h"

namespace Quorval {

/// The rows of a tank's figures, from the top.
enum TankFigure { PowerRow, DamageRow, HitPointsRow, RateOfFireRow, SpeedRow };
/// The rows that grow from level to level come first.
inline constexpr std::size_t GrowingFigureCount = 3;

using GrowingFigureRows = std::span<const Ref<HangarTankParamItem>, GrowingFigureCount>;
using PowerMeasure = int (TankLevel::*)() const;

/// Fills the rows with a level's figures or, given a higher level, with the gains on the way to it.
void ShowGrowingFigures(GrowingFigureRows rows, const TankLevel& level, const std::optional<TankLevel>& higher,
                        PowerMeasure comparedPower);

/// The rewards of a level, as two texts.
class LevelRewardTexts {
public:
    void Describe(Fields& fields);
    void Show(const TankUpgradeRewardRecord* reward) const;

private:
    Ref<Text> _expText;
    Ref<Text> _skillPointsText;
};

}  // namespace Quorval
