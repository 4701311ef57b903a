/*
 * Builds a tank's abilities once the app is ready, choosing between those of its upgrade level and
 * the single one taught in the first tutorial battle. Loading clears the old list and then creates
 * one child object for each setting, in the order given. An ability's index is its position in
 * that list, so the list is replaced as a whole and not edited in place.
 */
#include "game/tanks/abilities/AbilityController.h"

#include "engine/core/EnumName.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/TankSpawnData.h"
#include "game/tanks/abilities/AutoTurretActiveAbility.h"
#include "game/tanks/abilities/ShotAbilities.h"
#include "game/tanks/abilities/StatusAbilities.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"

namespace Quorval {
namespace {
const Registered<AbilityController> registered;
}

void AbilityController::onAppInitialized() {
    const auto data = TankSpawnData::Of(Self());
    // A tank without valid spawn data starts with no abilities.
    if (!data) return;
    if (!_tutorialService->IsFirstTutorialBattle()) return LoadAbilitySettings(data->Upgrade().activeAbilitySettings);
    const AbilityRecord* lesson = DBManager::abilityTable().GetRecordById(App::Get<TutorialSettings>().idAbility);
    // If the lesson's record does not exist, the tank gets no abilities; it does not fall back to
    // those of its level.
    if (lesson) LoadAbilitySettings({lesson->activeAbilitySettings.get()});
}

void AbilityController::LoadAbilitySettings(const std::vector<const ActiveAbilitySettings*>& settings) {
    ClearActiveAbilities();
    for (const ActiveAbilitySettings* each : settings) CreateActiveAbility(*each);
}

void AbilityController::ClearActiveAbilities() {
    // The list is emptied before the first object is destroyed, so code that runs during the
    // destruction finds no ability that is on its way out. Effects still active are undone by each
    // ability's OnDestroy.
    for (const Ref<BaseActiveAbility>& ability : std::exchange(_activeAbilities, {})) ability->Self().Destroy();
}

void AbilityController::CreateActiveAbility(const ActiveAbilitySettings& settings) {
    // An ability takes its object's parent for its tank, so the new object must hang directly
    // under this one.
    BaseActiveAbility& ability =
        AddAbilityComponent(Object::Create("Ability" + settings.code, &Self()), settings.abilityType);
    ability.InitSettings(settings);
    // This has to follow InitSettings, which writes reloadTime itself and would overwrite the
    // tutorial's value.
    if (_tutorialService->IsTutorialRun) ability.reloadTime = App::Get<TutorialSettings>().abilityReloadTime;
    // Taken before the ability is appended, so the first one gets 0.
    ability.index = static_cast<int>(_activeAbilities.size());
    _activeAbilities.emplace_back(ability);
}

// The class added here must match the class of the settings that InitSettings receives next, since
// the abilities cast them to their own kind. A value outside the listed kinds reaches the throw.
BaseActiveAbility& AbilityController::AddAbilityComponent(Object& object, AbilityTypes abilityType) {
    switch (abilityType) {
        case AbilityTypes::ThroughShot: return object.Add<ThroughShotActiveAbility>();
        case AbilityTypes::Forsage: return object.Add<ForsageActiveAbility>();
        case AbilityTypes::Xray: return object.Add<XrayActiveAbility>();
        case AbilityTypes::SmokeBullet: return object.Add<SmokeBulletActiveAbility>();
        case AbilityTypes::Repair: return object.Add<RepairActiveAbility>();
        case AbilityTypes::AreaBullet: return object.Add<AreaBulletActiveAbility>();
        case AbilityTypes::AutoAimBullet: return object.Add<AutoAimBulletActiveAbility>();
        case AbilityTypes::Shield: return object.Add<ShieldActiveAbility>();
        case AbilityTypes::StationaryMode: return object.Add<StationaryModeActiveAbility>();
        case AbilityTypes::Artillery: return object.Add<ArtilleryActiveAbility>();
        case AbilityTypes::Hide: return object.Add<HideActiveAbility>();
        case AbilityTypes::StunShot: return object.Add<StunShotActiveAbility>();
        case AbilityTypes::IncendiaryShot: return object.Add<IncendiaryShotActiveAbility>();
        case AbilityTypes::Napalm: return object.Add<NapalmActiveAbility>();
        case AbilityTypes::AutoTurret: return object.Add<AutoTurretActiveAbility>();
    }
    throw std::invalid_argument("unknown kind of ability");
}

}  // namespace Quorval
