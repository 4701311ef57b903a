/*
 * Shows the followed tank's abilities as buttons and starts them on a tap. The slot number ties it
 * together: buttons, timers, icons and the controller's list are read at the same index, so timers
 * and icons need at least as many entries as buttons. OnCreate connects the taps once, by index,
 * which lets Init bind another tank without connecting them again.
 */
#include "game/ui/battle/hud/controls/AbilityWidget.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Fields.h"
#include "game/tanks/abilities/AbilityController.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/controls/ActiveAbilityIndicator.h"

namespace Quorval {

namespace {
const Registered<AbilityWidget> registered;
}

void AbilityWidget::Describe(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Required("timers", timers);
    fields.Required("icons", icons);
    fields.Optional("activeAbilityIndicator", _activeAbilityIndicator);
}

void AbilityWidget::OnCreate() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Self().Parent()->Require<Button>().clicked.Connect(*this, [this, i] { ActivateAbility(i); });
    }
    Init();
}

BaseActiveAbility* AbilityWidget::Ability(std::size_t index) const {
    if (!_abilityController || index >= _abilityController->ActiveAbilities().size()) return nullptr;
    return _abilityController->ActiveAbilities()[index].Get();
}

void AbilityWidget::Init() {
    const Object* tank = LocalPlayer::FollowedTank();
    _abilityController = tank ? tank->Get<AbilityController>() : nullptr;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const BaseActiveAbility* ability = Ability(i);
        buttons[i]->Self().Parent()->SetActive(ability != nullptr);
        if (ability) icons[i]->LoadPicture("Media/AbilityIcons/" + std::string{EnumName(ability->abilityType)});
    }
}

void AbilityWidget::OnUpdate() {
    // Retries every frame until the followed tank has a first ability, so the widget may be
    // created before the tank.
    if (!Ability(0)) Init();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const BaseActiveAbility* ability = Ability(i);
        if (!ability) continue;
        // At a reload progress of 0.25 the shade covers 0.75; at 1 it reaches 0 and is switched
        // off.
        buttons[i]->fillAmount = 1 - ability->GetReloadingProgress();
        buttons[i]->Self().SetActive(buttons[i]->fillAmount > 0);
        timers[i]->Set(SecondsLeft(ability->GetReloadingRemainedTime()));
    }
}

void AbilityWidget::ActivateAbility(std::size_t index) {
    BaseActiveAbility* ability = Ability(index);
    // The ability is activated even where no indicator is set; a refused activation adds no timer.
    if (!ability || !ability->ActivateAbility() || !_activeAbilityIndicator) return;
    _activeAbilityIndicator->AddIndicator(ability->durationTime, icons[index]->GetPicture());
}

}  // namespace Quorval
