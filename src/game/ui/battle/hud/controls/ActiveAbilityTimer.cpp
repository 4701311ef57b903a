/*
 * Counts down from the length given to Init, showing the seconds left as text and the share left
 * as an image's fill. Updates do nothing until Init has set the owner, and the owner is asked to
 * remove the timer.
 */
#include "game/ui/battle/hud/controls/ActiveAbilityTimer.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/controls/ActiveAbilityIndicator.h"

namespace Quorval {

namespace {
const Registered<ActiveAbilityTimer> registered;
}

void ActiveAbilityTimer::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Required("icon", icon);
    fields.Required("iconTimer", iconTimer);
}

void ActiveAbilityTimer::Init(float seconds, PicturePtr picture, ActiveAbilityIndicator& owner) {
    _timer = _timerStart = seconds;
    icon->SetPicture(std::move(picture));
    iconTimer->fillAmount = 1;
    activeAbilityIndicator = owner;
}

void ActiveAbilityTimer::OnUpdate() {
    if (!activeAbilityIndicator) return;
    // Tested before the subtraction, so the frame that reaches 0 still draws an empty fill, and a
    // length of 0 never reaches the division below.
    if (_timer <= 0 || !LocalPlayer::FollowedTank()) return activeAbilityIndicator->RemoveIndicator(*this);
    _timer = std::max(_timer - Clock::Delta(), 0.f);
    text->Set(SecondsLeft(_timer));
    iconTimer->fillAmount = _timer / _timerStart;
}

}  // namespace Quorval
