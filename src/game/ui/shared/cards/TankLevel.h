#pragma once

#include <optional>

#include "engine/scene/Asset.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeaponTable.h"

namespace Quorval {

/// One level of a tank together with the records that screens show for it. None of the pointers is null: a level
/// that lacks one of its records is no level.
struct TankLevel {
    const TankRecord* tank;
    const TankUpgradeRecord* upgrade;
    const WeaponRecord* weapon;
    const ItemRecord* item;

    static std::optional<TankLevel> Of(const TankUpgradeRecord* upgrade);
    static std::optional<TankLevel> First(const TankRecord& tank);
    // Counted from the player's own level, which is the first for a tank that the player lacks.
    static std::optional<TankLevel> Current(const TankRecord& tank);
    static std::optional<TankLevel> Next(const TankRecord& tank);
    static std::optional<TankLevel> Previous(const TankRecord& tank);
    /// The level that the tank's cards go towards: its first until it is owned, then the next. Nothing at the top.
    static std::optional<TankLevel> ToCollectFor(const TankRecord& tank);

    /// As players count: from 1.
    int Number() const { return upgrade->upgradeLevel + 1; }
    bool IsOwned() const;
    int CardsHeld() const;
    int Power() const;
    int PowerWithoutSkills() const;
    /// What reaching this level is worth; null when it is worth nothing.
    const TankUpgradeRewardRecord* Reward() const;
};

int UnlockRank(const TankRecord& tank);
/// That of the tank's card.
std::optional<ItemRarity> RarityOf(const TankRecord& tank);
/// The stand-by picture for a tank that has none.
Asset<Picture> TankPortrait(const TankRecord& tank);

}  // namespace Quorval
