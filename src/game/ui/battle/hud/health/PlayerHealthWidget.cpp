/*
 * Shows the points of our own tank, read afresh from its damage handler at start-up and whenever a
 * notification says that they have changed. The values go through the base class, whose answer
 * decides whether the figures beside a bar are written again. State icons arrive by a notification
 * of their own.
 */
#include "game/ui/battle/hud/health/PlayerHealthWidget.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/tanks/Match.h"
#include "game/tanks/damage/TankDamageHandler.h"

namespace Quorval {

namespace {
const Registered<PlayerHealthWidget> registered;
}

void PlayerHealthWidget::Describe(Fields& fields) {
    HealthWidget::Describe(fields);
    fields.Required("healthPointsText", healthPointsText);
    fields.Required("armorPointsText", armorPointsText);
    fields.Optional("fontSizeCurrentHealth", fontSizeCurrentHealth);
    fields.Optional("fontSizeMaxHealth", fontSizeMaxHealth);
}

void PlayerHealthWidget::onAppInitialized() {
    HealthWidget::onAppInitialized();
    // Our tank may be there already, and its values should not have to wait for the next change.
    ShowOurTank();
    subscribe(NotificationType::HealthPointsChange, &PlayerHealthWidget::OnHealthPointsChange);
    subscribe(NotificationType::AddPlayerIndicator,
              [this](float seconds, std::string iconName) { AddEnemyStateIndicator(seconds, iconName); });
}

void PlayerHealthWidget::OnHealthPointsChange(BaseDamageHandler* handler) {
    // Handlers of other tanks can come through here too, so the owner is compared with our tank.
    if (handler && &handler->Self() == Match::OurTank()) ShowOurTank();
}

void PlayerHealthWidget::ShowOurTank() {
    // With no tank yet, the bars and figures stay as they are until a later change.
    if (!Match::OurTank()) return;
    const auto& tank = Match::OurTank()->Require<TankDamageHandler>();
    SetValue(tank.HitPoints(), tank.startHitPoints, tank.ArmorPoints(), tank.MaxArmorPoints());
}

void PlayerHealthWidget::SetValue(int hitPoints, int maxHitPoints, int armorPoints, int maxArmorPoints) {
    const Points health{hitPoints, maxHitPoints};
    const Points armor{armorPoints, maxArmorPoints};
    // The figures change just with the bar. A first value of 0 of 0 matches what is stored, so it
    // leaves the text untouched.
    if (SetHitPointValue(health)) healthPointsText->Set(Figures(health));
    if (SetArmorPointValue(armor)) armorPointsText->Set(Figures(armor));
}

std::string PlayerHealthWidget::Figures(Points points) const {
    // For 350 of 500 this shows 350/500, the first number and the slash in the larger default
    // size. Hit points below zero read 0.
    return Format("<size={0}>{1}/</size><size={2}>{3}</size>", fontSizeCurrentHealth, std::max(points.current, 0),
                  fontSizeMaxHealth, points.maximum);
}

}  // namespace Quorval
