/*
 * Shows a damage figure at a point in the world that climbs over time, and projects that point to
 * the screen again in each late update. SetTarget gives it its place and look; the remaining
 * lifetime then drives both the fade and the end.
 */
#include "game/ui/battle/hud/messages/FlyDamage.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<FlyDamage> registered;
}

void FlyDamage::Describe(Fields& fields) {
    fields.Required("damageText", damageText);
    fields.Required("criticalIcon", _criticalIcon);
    fields.Required("criticalHitColor", _criticalHitColor);
    fields.Optional("criticalHitFontSize", _criticalHitFontSize);
    fields.Required("reduceHitColor", _reduceHitColor);
    fields.Optional("speedUp", speedUp);
    fields.Optional("lifeTime", lifeTime);
}

void FlyDamage::SetTarget(Vec3 worldPosition, int damage, bool isCritical, bool isReducedDamage) {
    _worldPosition = worldPosition;
    damageText->Set("-" + std::to_string(damage));
    _criticalIcon->Self().SetActive(isCritical && !isReducedDamage);
    // Reduced damage wins over a critical hit: it takes the reduced colour, the usual size and no
    // icon.
    if (isReducedDamage) {
        damageText->color = _reduceHitColor;
    } else if (isCritical) {
        damageText->look.size = _criticalHitFontSize;
        damageText->color = _criticalIcon->color = _criticalHitColor;
    }
    // Placing it now keeps it from first appearing where the template lies.
    UpdatePosition();
}

void FlyDamage::OnLateUpdate() {
    lifeTime -= Clock::Delta();
    UpdatePosition();
    // The figure stays opaque until its last second: with 1.5 s left the alpha is 1, with 0.4 s
    // left it is 0.4.
    damageText->color.a = _criticalIcon->color.a = Clamp01(lifeTime);
    if (lifeTime <= 0) Self().Destroy();
}

void FlyDamage::UpdatePosition() {
    _worldPosition.y += speedUp * Clock::Delta();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreen(_worldPosition);
    // A negative depth means that the point is behind the camera, where its projection would land
    // at a false place.
    damageText->Self().SetActive(point.z >= 0);
    if (point.z >= 0) PlaceOnScreen(Self(), point);
}

}  // namespace Quorval
