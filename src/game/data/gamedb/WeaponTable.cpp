/*
 * Reads the weapons from their settings files and works out their rate of fire.
 */
#include "game/data/gamedb/WeaponTable.h"

#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

void WeaponRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("weaponPrefab", weaponPrefab);
    fields.Optional("bulletPrefab", bulletPrefab);
    fields.Optional("criticalMod", criticalMod);
    // The key is spelled differently from the member, and the files have to use this spelling.
    fields.Optional("criticalChanse", criticalChance);
    fields.Optional("damage", damage);
    fields.Optional("maxCapacity", maxCapacity);
    fields.Optional("reloadTime", reloadTime);
    fields.Optional("timeBetweenShots", timeBetweenShots);
    fields.Optional("bulletSpeed", bulletSpeed);
    fields.Optional("recoilForce", recoilForce);
    fields.Optional("spreadAngleMin", spreadAngleMin);
    fields.Optional("spreadAngleMax", spreadAngleMax);
    fields.Optional("spreadAngleShootFactor", spreadAngleShootFactor);
    fields.Optional("spreadUpDuration", spreadUpDuration);
    fields.Optional("spreadDownDuration", spreadDownDuration);
    fields.Optional("accuracyZoomSpreadFactor", accuracyZoomSpreadFactor);
}

float WeaponRecord::GetRateOfFire() const {
    const auto shots = static_cast<float>(maxCapacity);
    // A full cycle is one reload plus the pauses between shots, which are one fewer than the
    // shots. Five shots, 4 s of reload and pauses of 0.5 s give 5 / (4 + 0.5 * 4) * 60 = 50 a
    // minute; with a single shot the pause drops out.
    return shots / (reloadTime + timeBetweenShots * (shots - 1)) * 60;
}

WeaponTable::WeaponTable() : TypedTable("Weapon") {
    AddRecords<WeaponRecord>(*this, "Settings/DB/Weapons");
}

}  // namespace Quorval
