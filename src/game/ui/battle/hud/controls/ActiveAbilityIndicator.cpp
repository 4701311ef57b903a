/*
 * Adds a timer to a grid for each ability set running, handing it this object so that it can ask
 * for its own removal.
 */
#include "game/ui/battle/hud/controls/ActiveAbilityIndicator.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/ui/battle/hud/controls/ActiveAbilityTimer.h"

namespace Quorval {

namespace {
const Registered<ActiveAbilityIndicator> registered;
}

void ActiveAbilityIndicator::Describe(Fields& fields) {
    fields.Required("timerTemplate", timerTemplate);
    fields.Required("grid", grid);
}

void ActiveAbilityIndicator::AddIndicator(float seconds, PicturePtr icon) {
    // An ability without a duration has nothing to count down.
    if (seconds <= 0) return;
    Instantiate(timerTemplate, grid.Get()).Require<ActiveAbilityTimer>().Init(seconds, std::move(icon), *this);
}

void ActiveAbilityIndicator::RemoveIndicator(ActiveAbilityTimer& timer) {
    timer.Self().Destroy();
}

}  // namespace Quorval
