#pragma once

#include "game/data/storage/DBTable.h"

namespace Quorval {

/// The gun of one tank level. Times are seconds, angles degrees.
struct WeaponRecord : DBRecord {
    std::string weaponPrefab = "StandardGun";  ///< A folder under "Weapons/".
    std::string bulletPrefab = "TestBullet";   ///< A folder under "Bullets/".
    float criticalMod = 1.5f;
    float criticalChance = 0.2f;
    int damage = 10;
    int maxCapacity = 1;   ///< Shots in a magazine.
    float reloadTime = 4;  ///< Of the whole magazine.
    float timeBetweenShots = 4;
    float bulletSpeed = 200;
    float recoilForce = 50000;
    float spreadAngleMin = 5;
    float spreadAngleMax = 10;
    /// The share of the spread range to which a shot raises the spread.
    float spreadAngleShootFactor = 0.5f;
    float spreadUpDuration = 0.3f;
    float spreadDownDuration = 1;
    float accuracyZoomSpreadFactor = 0.5f;

    void Describe(Fields& fields);
    /// Shots a minute.
    float GetRateOfFire() const;
};

class WeaponTable : public GameTable<WeaponRecord> {
public:
    WeaponTable();
};

}  // namespace Quorval
