/*
 * Fills the ability table from the settings classes in code, one record for each value of
 * AbilityTypes, and finds records by that type.
 */
#include "game/data/gamedb/AbilityTable.h"

#include "engine/core/EnumName.h"
#include "game/data/settings/ActiveAbilitySettings.h"

namespace Quorval {

AbilityTable::AbilityTable() : TypedTable("Ability") {
    for (const AbilityTypes kind : EnumValues<AbilityTypes>()) {
        // Each kind needs settings of its own, so a new AbilityTypes value must come together with
        // them.
        const auto settings = ActiveAbilitySettings::OfKind(kind);
        auto ability = std::make_unique<AbilityRecord>();
        ability->id = settings->id;
        ability->idItem = settings->item;
        ability->idAbilityType = settings->abilityType;
        ability->durationTime = settings->durationTime;
        ability->reloadTime = settings->reloadTime;
        // The record shares ownership, so the settings live at least as long as it does.
        ability->activeAbilitySettings = settings;
        AddRecord(std::move(ability));
    }
}

const AbilityRecord* AbilityTable::GetRecordByType(AbilityTypes abilityType) const {
    return FindFirst([&](const auto& ability) { return ability.idAbilityType == abilityType; });
}

}  // namespace Quorval
