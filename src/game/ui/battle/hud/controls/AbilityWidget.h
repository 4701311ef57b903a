#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class AbilityController;
class ActiveAbilityIndicator;
class BaseActiveAbility;

/// A button for each ability of the player's tank, shaded while that reloads.
class AbilityWidget : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Binds the buttons to the tank that the camera follows.
    void Init();
    void ActivateAbility(std::size_t index);

private:
    void OnCreate() override;
    void OnUpdate() override;
    BaseActiveAbility* Ability(std::size_t index) const;

    /// The reload shades. The parent of each is its button.
    std::vector<Ref<Image>> buttons;
    std::vector<Ref<Text>> timers;
    std::vector<Ref<Image>> icons;

    Ref<AbilityController> _abilityController;
    Ref<ActiveAbilityIndicator> _activeAbilityIndicator;
};

}  // namespace Quorval
