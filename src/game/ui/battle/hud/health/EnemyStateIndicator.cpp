/*
 * Init sets the full and remaining time and loads the icon; updates then count down and redraw
 * until the time is up, when the owner is asked to remove the indicator. Init may be called again
 * to start over.
 */
#include "game/ui/battle/hud/health/EnemyStateIndicator.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/health/HealthWidget.h"

namespace Quorval {

namespace {
const Registered<EnemyStateIndicator> registered;
}

void EnemyStateIndicator::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("fillIcon", fillIcon);
    fields.Optional("fillBgIcon", fillBgIcon);
    fields.Required("timerText", timerText);
}

void EnemyStateIndicator::Init(float seconds, std::string_view name, HealthWidget& owner) {
    _totalTime = _time = seconds;
    _owner = owner;
    iconName = name;
    icon->LoadPicture("Media/EnemyStateIcons/" + iconName);
    UpdateIndicator();
}

void EnemyStateIndicator::OnUpdate() {
    _time -= Clock::Delta();
    if (_time > 0) {
        UpdateIndicator();
    } else if (_owner) {
        // The owner destroys this object, so nothing may follow the call.
        _owner->RemoveEnemyStateIndicator(*this);
    }
}

void EnemyStateIndicator::UpdateIndicator() {
    // With 4 of 10 seconds left this fills to 0.6, and the background to 0.4.
    fillIcon->fillAmount = InverseLerp(_totalTime, 0, _time);
    if (fillBgIcon) fillBgIcon->fillAmount = 1 - fillIcon->fillAmount;
    // Rounded up, so 0.2 seconds still reads 1.
    timerText->Set(std::to_string(CeilToInt(_time)));
}

}  // namespace Quorval
