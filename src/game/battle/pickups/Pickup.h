#pragma once

#include "game/data/types/EconomyTypes.h"
#include "game/data/types/PickupTypes.h"
#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace Quorval {

/// What a pickup holds.
struct Pickup {
    PickupObjectTypes kind = PickupObjectTypes::RepairKit;
    ItemRarity rarity = ItemRarity::Common;
    /// A tank's id, or a gear's type; otherwise 0.
    int variant = 0;

    GearTypes GearType() const { return static_cast<GearTypes>(variant); }
    /// The variant names something that exists.
    bool IsSound() const;
    std::string TemplatePath() const;
};

/// What a pickup's networked object is created with.
struct PickupSpawnData {
    Pickup pickup;
    int spawnerViewId = 0;
    /// Where it hops toward; its own position when it lies still.
    Vec3 targetPosition{0};

    Net::Array Serialize() const;
    static std::optional<PickupSpawnData> Deserialize(const Net::Array& values);
};

/// The master's word that a player or bot has won a pickup.
struct PickupGrant {
    Pickup pickup;
    int playerGameInfoId = 0;

    Net::Value ToValue() const;
    static std::optional<PickupGrant> FromValue(const Net::Value& value);
};

}  // namespace Quorval
