/*
 * Carries pickups over the network and names the template that each is made from. Both readers
 * check the shape of the values and then `IsSound`, so the caller gets a pickup whose variant fits
 * its kind, or nothing.
 */
#include "game/battle/pickups/Pickup.h"

#include "engine/core/EnumName.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"

namespace Quorval {

bool Pickup::IsSound() const {
    switch (kind) {
        case PickupObjectTypes::Tank: return DBManager::tankTable().GetRecordById(variant) != nullptr;
        case PickupObjectTypes::Gear: return IsValid(GearType());
        // Repair kits and boxes have no variant, so anything but 0 marks bad data.
        default: return variant == 0;
    }
}

// The parts depend on the kind: gear adds its type and rarity, a tank or repair kit only its
// rarity, and a box neither. A tank's id is not in the path; it travels in the spawn data.
std::string Pickup::TemplatePath() const {
    std::string path = "SpawnObjects/";
    path += EnumName(kind);
    if (kind == PickupObjectTypes::Gear) path += EnumName(GearType());
    if (kind != PickupObjectTypes::Box) path += EnumName(rarity);
    return path + "PickupObject";
}

Net::Array PickupSpawnData::Serialize() const {
    // The order must match `Deserialize`, which reads by position.
    return Net::Pack(pickup.kind, pickup.rarity, spawnerViewId, pickup.variant, targetPosition);
}

std::optional<PickupSpawnData> PickupSpawnData::Deserialize(const Net::Array& values) {
    PickupSpawnData data;
    Pickup& pickup = data.pickup;
    const bool isRead =
        Net::Unpack(values, pickup.kind, pickup.rarity, data.spawnerViewId, pickup.variant, data.targetPosition);
    return isRead && pickup.IsSound() ? std::optional(data) : std::nullopt;
}

Net::Value PickupGrant::ToValue() const {
    // Same layout as the spawn data up to the third place, which holds the taker's id here;
    // `FromValue` must read in this order.
    return Net::Pack(pickup.kind, pickup.rarity, playerGameInfoId, pickup.variant);
}

std::optional<PickupGrant> PickupGrant::FromValue(const Net::Value& value) {
    PickupGrant grant;
    Pickup& pickup = grant.pickup;
    const bool isRead = Net::UnpackValue(value, pickup.kind, pickup.rarity, grant.playerGameInfoId, pickup.variant);
    return isRead && pickup.IsSound() ? std::optional(grant) : std::nullopt;
}

}  // namespace Quorval
