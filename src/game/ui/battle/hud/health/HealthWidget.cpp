/*
 * Keeps the last points shown on each bar and redraws a bar just when its current or maximum value
 * changes. The row of icons is keyed by picture name, and each indicator calls back here when its
 * time is up, to be taken off the list and destroyed.
 */
#include "game/ui/battle/hud/health/HealthWidget.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/ui/battle/hud/health/EnemyStateIndicator.h"

namespace Quorval {

void HealthWidget::Describe(Fields& fields) {
    fields.Required("progressBar", progressBar);
    fields.Required("armorProgressBar", armorProgressBar);
    fields.Required("stateTemplate", stateTemplate);
    fields.Required("statesRoot", statesRoot);
}

void HealthWidget::onAppInitialized() {
    // The stored armour starts as 0 of 0, so setting that same value counts as no change and would
    // never hide the bar; it is hidden here instead.
    armorProgressBar->Self().SetActive(_lastArmorPoints.maximum > 0);
}

float HealthWidget::Points::Share() const {
    // A maximum of 0 gives an empty bar without dividing, and -20 of 100 is held at 0.
    return maximum > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(maximum)) : 0;
}

bool HealthWidget::SetHitPointValue(Points hitPoints) {
    // Stores the new points and compares the old ones in one step.
    if (std::exchange(_lastHitPoints, hitPoints) == hitPoints) return false;
    progressBar->SetValue(hitPoints.Share());
    return true;
}

bool HealthWidget::SetArmorPointValue(Points armorPoints) {
    if (std::exchange(_lastArmorPoints, armorPoints) == armorPoints) return false;
    armorProgressBar->SetValue(armorPoints.Share());
    armorProgressBar->Self().SetActive(armorPoints.maximum > 0);
    return true;
}

void HealthWidget::AddEnemyStateIndicator(float seconds, std::string_view iconName) {
    auto shown = std::ranges::find(_enemyStateIndicators, iconName, &EnemyStateIndicator::IconName);
    if (shown == _enemyStateIndicators.end()) {
        Object& icon = Instantiate(stateTemplate, statesRoot.Get());
        // Adding may move the list's storage, so the iterator is taken anew for the Init below.
        shown = _enemyStateIndicators.emplace(shown, icon.Require<EnemyStateIndicator>());
    }
    (*shown)->Init(seconds, iconName, *this);
}

void HealthWidget::RemoveEnemyStateIndicator(EnemyStateIndicator& indicator) {
    // Leaves the list first, so that no entry refers to a destroyed indicator. The caller's
    // reference is no longer usable afterwards.
    std::erase(_enemyStateIndicators, &indicator);
    indicator.Self().Destroy();
}

}  // namespace Quorval
