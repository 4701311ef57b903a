/*
 * Writes level figures and level rewards into text rows, for whichever view owns them. The figures
 * are either plain values or gains towards a higher level, and the row colour is set on each call,
 * so rows can be reused between the two.
 */
#include "game/ui/hangar/info/TankFigures.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

void ShowGrowingFigures(GrowingFigureRows rows, const TankLevel& level, const std::optional<TankLevel>& higher,
                        PowerMeasure comparedPower) {
    const int damage = level.weapon->damage;
    const int hitPoints = level.upgrade->hitPoints;
    // The chosen measure applies to both sides of a gain, so the two are comparable. Without a
    // higher level it is ignored and the row shows Power().
    rows[PowerRow]->InitData(
        Worded("ids_tank_power"),
        higher ? WithGain((level.*comparedPower)(), (*higher.*comparedPower)()) : Format("{0}", level.Power()));
    rows[DamageRow]->InitData(Worded("ids_damage"),
                              higher ? WithGain(damage, higher->weapon->damage) : Format("{0}", damage));
    rows[HitPointsRow]->InitData(Worded("ids_hit_points"),
                                 higher ? WithGain(hitPoints, higher->upgrade->hitPoints) : Format("{0}", hitPoints));
    for (const Ref<HangarTankParamItem>& row : rows) higher ? row->SetUpgradeColor() : row->SetNormalColor();
}

void LevelRewardTexts::Describe(Fields& fields) {
    fields.Required("expText", _expText);
    fields.Required("skillPointsText", _skillPointsText);
}

void LevelRewardTexts::Show(const TankUpgradeRewardRecord* reward) const {
    // A level without a reward record reads "+0" in both texts.
    _expText->Set(Format("+{0}", reward ? reward->addExp : 0));
    _skillPointsText->Set(Format("+{0}", reward ? reward->addSkillPoints : 0));
}

}  // namespace Quorval
