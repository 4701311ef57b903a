/*
 * Fades an enemy's icon as show and hide notifications arrive for its tank. Each one moves the
 * alpha by a single frame's step, so a whole fade takes a run of them.
 */
#include "game/ui/battle/hud/map/MiniMapIconHider.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/map/MiniMapIcon.h"

namespace Quorval {

namespace {
const Registered<MiniMapIconHider> registered;
}

void MiniMapIconHider::Describe(Fields& fields) {
    fields.Required("iconCanvasGroup", _iconCanvasGroup);
    fields.Optional("hideSpeed", _hideSpeed);
    fields.Optional("showSpeed", _showSpeed);
    fields.Optional("isEnemy", _isEnemy);
}

void MiniMapIconHider::onAppInitialized() {
    _iconItem = Self().Require<MiniMapIcon>();
    // Other icons never subscribe and keep their look.
    if (!_isEnemy) return;
    subscribe(NotificationType::ShowEnemyHealthWidget, &MiniMapIconHider::OnShow);
    subscribe(NotificationType::HideEnemyHealthWidget, &MiniMapIconHider::OnHide);
    // The icon starts hidden, and the first OnShow for its tank wakes it.
    Self().SetActive(false);
}

void MiniMapIconHider::OnShow(Object* tank) {
    // Notifications about other tanks arrive here as well.
    if (tank != _iconItem->Target()) return;
    Self().SetActive(true);
    _iconCanvasGroup->alpha = MoveTowards(_iconCanvasGroup->alpha, 1, _showSpeed * Clock::Delta());
}

void MiniMapIconHider::OnHide(Object* tank) {
    if (tank != _iconItem->Target()) return;
    _iconCanvasGroup->alpha = MoveTowards(_iconCanvasGroup->alpha, 0, _hideSpeed * Clock::Delta());
}

}  // namespace Quorval
