#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/PickupTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// How many pickups of one rarity are still to be placed.
struct PickupSpawnObjectCounter {
    ItemRarity rarity = ItemRarity::Common;
    int count = 0;

    void Describe(Fields& fields);
};

/// The stock of one kind of pickup.
struct PickupSpawnObject {
    PickupObjectTypes pickupObjectType = PickupObjectTypes::RepairKit;
    std::vector<PickupSpawnObjectCounter> count;

    void Describe(Fields& fields);
    int GetTotalCount() const;
    /// Draws a rarity and takes one from it; null when none is left.
    const PickupSpawnObjectCounter* GetCounter();
};

struct PickupResult {
    PickupObjectTypes pickupObjectType;
    ItemRarity rarity;
};

/// A stock of pickups, and the points that it is dealt out over.
struct PickupSpawnCategory {
    std::vector<PickupSpawnObject> pickupSpawnObject;
    /// Its children are the points.
    Ref<Object> parentPoint;

    void Describe(Fields& fields);
    int GetTotalCount() const;
    /// Draws a pickup and takes it from the stock.
    std::optional<PickupResult> GetObject();
};

}  // namespace Quorval
