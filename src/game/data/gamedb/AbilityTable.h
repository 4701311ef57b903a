#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

struct ActiveAbilitySettings;

struct AbilityRecord : DBRecord {
    /// Of the settings class that belongs to the ability's kind.
    std::shared_ptr<const ActiveAbilitySettings> activeAbilitySettings;
    float durationTime = 0;
    AbilityTypes idAbilityType = AbilityTypes::ThroughShot;
    float reloadTime = 0;
    int idItem = 0;  ///< Gives the name and the description.
};

class AbilityTable : public GameTable<AbilityRecord> {
public:
    AbilityTable();

    const AbilityRecord* GetRecordByType(AbilityTypes abilityType) const;
};

}  // namespace Quorval
