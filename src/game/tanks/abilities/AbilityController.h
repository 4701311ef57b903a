#pragma once

#include <vector>

#include "game/framework/core/DINetBehaviour.h"
#include "game/tanks/abilities/BaseActiveAbility.h"

namespace Quorval {

class ITutorialService;

/// Gives a tank the abilities of its level, each on a child object. The player's controls start them.
class AbilityController : public DINetBehaviour {
public:
    const std::vector<Ref<BaseActiveAbility>>& ActiveAbilities() const { return _activeAbilities; }
    /// Replaces the abilities.
    void LoadAbilitySettings(const std::vector<const ActiveAbilitySettings*>& settings);
    void ClearActiveAbilities();

private:
    static BaseActiveAbility& AddAbilityComponent(Object& object, AbilityTypes abilityType);

    void onAppInitialized() override;
    void CreateActiveAbility(const ActiveAbilitySettings& settings);

    Inject<ITutorialService> _tutorialService{this};
    std::vector<Ref<BaseActiveAbility>> _activeAbilities;
};

}  // namespace Quorval
