/*
 * Show fills the whole sheet for one level and keeps a copy of that level, which the mastery
 * bonuses and the skills button read later. ShowMasteryBonuses therefore has to follow Show, and
 * has to be called again after each new Show, which hides the bonus mark and writes the rows
 * afresh.
 */
#include "game/ui/hangar/info/TankSheet.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/SkillParam.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/ui/hangar/info/SkillInfoItem.h"
#include "game/ui/shared/Wording.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {

const Registered<TankSheet> registered;

// In the order of ItemRarity, since ShowRarity uses the value as the index.
constexpr std::array RarityKeys{"ids_common", "ids_uncommon", "ids_rare", "ids_epic"};

SkillType DamageSkillOf(TankTypes tankType) {
    // Light tanks and tank destroyers have a damage skill of their own; every other class falls to
    // the MBT one.
    if (tankType == TankTypes::Light) return SkillType::IncDamageToLight;
    return tankType == TankTypes::TankDestroyer ? SkillType::IncDamageToTD : SkillType::IncDamageToMBT;
}

/// Rounded up, though not by a mere error of rounding: 2% of 50 is 1.0, not 1.1.
std::string InTenths(float bonus) {
    // A real excess still goes up: 1.04 becomes 10.4, less 0.001, which ceil takes to 11, giving
    // +1.1.
    return Format("+{0:F1}", std::ceil(bonus * 10 - 1e-3f) / 10);
}

}  // namespace

void TankSheet::Describe(Fields& fields) {
    fields.Required("nameText", _nameText);
    fields.Required("tankImage", _tankImage);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("classIcon", _classIcon);
    fields.Required("rarityBackground", _rarityBackground);
    fields.Required("rarityText", _rarityText);
    fields.Required("rows", _rows);
    fields.Optional("masteryBonusMark", _masteryBonusMark);
    fields.Required("abilityIcons", _abilityIcons);
    fields.Optional("noAbilitiesMark", _noAbilitiesMark);
    fields.Required("skillsInfoButton", _skillsInfoButton);
}

void TankSheet::OnCreate() {
    _skillsInfoButton->clicked.Connect(*this, &TankSheet::OnSkillsInfoButtonClick);
}

void TankSheet::Show(const TankLevel& level, const std::optional<TankLevel>& higher, PowerMeasure comparedPower) {
    _level = level;
    const TankRecord& tank = *level.tank;
    // The description belongs to the tank's card item, which may be missing; the text is then
    // empty.
    const ItemRecord* card = DBManager::itemTable().GetRecordById(tank.idItem);
    _nameText->Set(tank.tankName);
    _tankImage->SetPicture(TankPortrait(tank));
    _descriptionText->Set(card ? Worded(card->description) : "");
    _classIcon->SetClass(tank.idTankType);
    ShowRarity(level.item->rarity);

    // These are the first three rows. The two below show the level's own figure even when a higher
    // level is given.
    ShowGrowingFigures(std::span{_rows}.first<GrowingFigureCount>(), level, higher, comparedPower);
    _rows[RateOfFireRow]->InitData(Worded("ids_rate_of_fire"), Format("{0:F0}", level.weapon->GetRateOfFire()));
    _rows[SpeedRow]->InitData(Worded("ids_tank_speed"), Format("{0}", level.upgrade->speed));
    SetShown(_masteryBonusMark, false);
    ShowAbilities();
}

void TankSheet::ShowRarity(ItemRarity rarity) {
    const std::optional<Color> color = RarityColor(rarity);
    // A rarity without a colour is written in black and returns before the table is indexed, so
    // each rarity that has a colour needs a key in RarityKeys.
    _rarityText->color = color.value_or(Color{0, 0, 0, 1});
    if (!color) return;
    _rarityBackground->color = *color;
    _rarityText->SetKey(RarityKeys[static_cast<std::size_t>(rarity)]);
}

void TankSheet::ShowAbilities() {
    const auto& abilities = _level->upgrade->activeAbilitySettings;
    for (std::size_t i = 0; i < _abilityIcons.size(); ++i) {
        // The parent is switched, so the whole slot goes and not just its picture. With two
        // abilities and four icons, the last two slots disappear; abilities beyond the last icon
        // are not drawn.
        _abilityIcons[i]->Self().Parent()->SetActive(i < abilities.size());
        if (i < abilities.size()) _abilityIcons[i]->SetPicture(AbilityIcon(*abilities[i]));
    }
    SetShown(_noAbilitiesMark, abilities.empty());
    SetShown(_skillsInfoButton, !abilities.empty());
}

void TankSheet::ShowMasteryBonuses() {
    const UserInventoryTable& inventory = UserDBManager::userInventory();
    const TankTypes tankType = _level->tank->idTankType;
    const std::vector<SkillParam> skills = inventory.GetActiveSkillsByTankType(
        tankType, inventory.GetActiveSkillTrees(), App::Get<IPlayerDataService>().TankList());
    const auto bonus = [&](SkillType skill, auto figure) {
        const SkillEffect effect = SkillParam::CalcValue(skills, skill);
        // The multiplier is neutral at 1, so only its excess counts: add 5 and mul 1.1 on a figure
        // of 200 give 5 + 20 = 25.
        return effect.add + (effect.mul - 1) * static_cast<float>(figure);
    };
    const auto show = [&](TankFigure row, float value) {
        // Without a gain the row keeps its plain figure, and the mark appears only if some row has
        // a bonus.
        if (value <= 0) return;
        _rows[row]->InitBonusData(row == HitPointsRow ? Format("+{0:F0}", value) : InTenths(value));
        SetShown(_masteryBonusMark, true);
    };
    const int damage = _level->weapon->damage;
    // Both damage skills are taken from the base figure and summed, not compounded: 10% and 5% of
    // 200 give 20 + 10 = 30, not 31.
    show(DamageRow, bonus(SkillType::IncDamage, damage) + bonus(DamageSkillOf(tankType), damage));
    show(HitPointsRow, bonus(SkillType::IncHitPoints, _level->upgrade->hitPoints));
    show(RateOfFireRow, bonus(SkillType::DecDelayBetweenShots, _level->weapon->GetRateOfFire()));
    show(SpeedRow, bonus(SkillType::IncMovingSpeed, _level->upgrade->speed));
}

void TankSheet::OnSkillsInfoButtonClick() {
    // There is no level before the first Show, and a tap then does nothing.
    if (!_level) return;
    Sounds::Play(Sounds::UITap);
    Dialogs::Show(ViewName::TankSkillsInfoScreen, DialogCreationOptions::None, _level->upgrade->activeAbilitySettings);
}

}  // namespace Quorval
