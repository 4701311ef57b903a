/*
 * Computes match rewards, draws the contents of boxes and looks up gear and repair kits for the
 * battle royale mode. The Describe methods name the data keys that fill the lists and rates, and
 * the const methods then work from those values without changing them. Lookups go through a list
 * from the front, so the first of several matching entries wins.
 */
#include "game/data/settings/BattleRoyaleSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "game/data/gamedb/WeightedDraw.h"

namespace Quorval {

void BattleRoyaleItemSettings::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("value", value);
}

// The value has a second use as the key by which GetRarityForGear recognises a piece. Entries of
// different rarity therefore need values at least 0.01 apart, even across gear types.
void BattleRoyaleGearItemSettings::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("gearType", gearType);
    fields.Required("value", value);
}

void BattleRoyaleBoxSettings::Describe(Fields& fields) {
    fields.Required("pickupObjectType", pickupObjectType);
    fields.Required("weight", weight);
}

void BattleRoyaleSettings::Describe(Fields& fields) {
    fields.Optional("delayBeaforeGameEnd", delayBeaforeGameEnd);
    fields.Required("gearItemSettings", gearItemSettings);
    fields.Required("repairKitItemSettings", repairKitItemSettings);
    fields.Required("boxSettings", boxSettings);
    fields.Optional("mulPresetItemWeightInBox", mulPresetItemWeightInBox);
    fields.Optional("hidePickupDistance", hidePickupDistance);
    fields.Optional("keysPerRound", keysPerRound);
    fields.Optional("expPerRound", expPerRound);
    fields.Optional("softCurrencyPerRound", softCurrencyPerRound);
    fields.Optional("keysPerKill", keysPerKill);
    fields.Optional("expPerKill", expPerKill);
    fields.Optional("softCurrencyPerKill", softCurrencyPerKill);
}

// With the default rates, second place and 3 kills give 5 + 1 = 6 keys, 500 + 15 = 515 exp and 515
// soft currency.
MatchReward BattleRoyaleSettings::GetReward(int place, int killCount) const {
    const MatchReward forPlace = GetRewardForPlace(place);
    const MatchReward forKills = GetRewardForKills(killCount);
    return {forPlace.keys + forKills.keys, forPlace.exp + forKills.exp, forPlace.softCurrency + forKills.softCurrency};
}

MatchReward BattleRoyaleSettings::GetRewardForPlace(int place) const {
    // Keeps a place of 0 from dividing by zero; anything below 1 is paid as first place.
    place = std::max(place, 1);
    // Integer division drops the remainder: by default third place gets 3 keys and 333 exp, and
    // from place 11 on there are no keys.
    return {keysPerRound / place, expPerRound / place, softCurrencyPerRound / place};
}

MatchReward BattleRoyaleSettings::GetRewardForKills(int killCount) const {
    const auto kills = static_cast<float>(killCount);
    // Rounds down once, on the total. At 0.5 keys per kill, 1 kill gives 0 keys and 3 kills give
    // 1; rounding per kill would always give 0.
    return {FloorToInt(keysPerKill * kills), FloorToInt(expPerKill * kills), FloorToInt(softCurrencyPerKill * kills)};
}

PickupObjectTypes BattleRoyaleSettings::GetRandomObjectTypeFromBox(
    const std::vector<BattleRoyaleBoxSettings>& boxSettings) {
    const auto* drawn = DrawWeighted(boxSettings, &BattleRoyaleBoxSettings::weight, URandom::gameplay());
    // A draw that yields no entry falls back to a repair kit, so callers always get a type.
    return drawn ? drawn->pickupObjectType : PickupObjectTypes::RepairKit;
}

ItemRarity BattleRoyaleSettings::GetRarityForGear(float value) const {
    // Compares with a tolerance because an exact float comparison could miss a value that went
    // through arithmetic or conversion.
    const auto found = std::ranges::find_if(gearItemSettings,
                                            [value](const auto& gear) { return std::abs(gear.value - value) < 0.01f; });
    return found == gearItemSettings.end() ? ItemRarity::Common : found->rarity;
}

// Both rarity and type must match. The result points into gearItemSettings, so it is valid only
// while that list is unchanged, and it is null when there is no such piece.
const BattleRoyaleGearItemSettings* BattleRoyaleSettings::GetGearSetting(ItemRarity itemRarity,
                                                                         GearTypes gearType) const {
    const auto found = std::ranges::find_if(
        gearItemSettings, [&](const auto& gear) { return gear.rarity == itemRarity && gear.gearType == gearType; });
    return found == gearItemSettings.end() ? nullptr : &*found;
}

const BattleRoyaleItemSettings* BattleRoyaleSettings::GetRepairKitSettingByRarity(ItemRarity itemRarity) const {
    const auto found = std::ranges::find(repairKitItemSettings, itemRarity, &BattleRoyaleItemSettings::rarity);
    return found == repairKitItemSettings.end() ? nullptr : &*found;
}

}  // namespace Quorval
