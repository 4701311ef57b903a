#pragma once

#include "game/data/types/EconomyTypes.h"
#include "game/data/types/PickupTypes.h"
#include "game/framework/Namespaces.h"

#include <vector>

namespace Engine {
class Fields;
}

namespace Quorval {

/// A repair kit; `value` is the hit points it restores.
struct BattleRoyaleItemSettings {
    ItemRarity rarity = ItemRarity::Common;
    float value = 0;

    void Describe(Fields& fields);
};

/// A piece of gear; `value` is what it puts into the gear belt.
struct BattleRoyaleGearItemSettings {
    ItemRarity rarity = ItemRarity::Common;
    GearTypes gearType = GearTypes::Armor;
    float value = 0;

    void Describe(Fields& fields);
};

/// One possible content of a box.
struct BattleRoyaleBoxSettings {
    PickupObjectTypes pickupObjectType = PickupObjectTypes::RepairKit;
    int weight = 0;

    void Describe(Fields& fields);
};

struct MatchReward {
    int keys = 0;
    int exp = 0;  ///< Rating.
    int softCurrency = 0;

    bool operator==(const MatchReward&) const = default;
};

/// The pickups and rewards of the last-tank-standing battle.
struct BattleRoyaleSettings {
    /// Seconds between the last kill and the end of the match.
    float delayBeaforeGameEnd = 2;
    std::vector<BattleRoyaleGearItemSettings> gearItemSettings;
    std::vector<BattleRoyaleItemSettings> repairKitItemSettings;
    std::vector<BattleRoyaleBoxSettings> boxSettings;
    /// Multiplies the weight of a pack entry whose item the player holds already.
    float mulPresetItemWeightInBox = 10;
    float hidePickupDistance = 100;
    // The rewards of the first place. Other places get them divided by the place.
    int keysPerRound = 10;
    int expPerRound = 1000;
    int softCurrencyPerRound = 1000;
    float keysPerKill = 0.5f;
    float expPerKill = 5;
    float softCurrencyPerKill = 5;

    void Describe(Fields& fields);

    /// `place` counts from 1.
    MatchReward GetReward(int place, int killCount) const;
    MatchReward GetRewardForPlace(int place) const;
    MatchReward GetRewardForKills(int killCount) const;
    static PickupObjectTypes GetRandomObjectTypeFromBox(const std::vector<BattleRoyaleBoxSettings>& boxSettings);
    /// Recognises a gear-belt entry by its value alone; `Common` when no gear has it.
    ItemRarity GetRarityForGear(float value) const;
    const BattleRoyaleGearItemSettings* GetGearSetting(ItemRarity itemRarity, GearTypes gearType) const;
    const BattleRoyaleItemSettings* GetRepairKitSettingByRarity(ItemRarity itemRarity) const;
};

}  // namespace Quorval
