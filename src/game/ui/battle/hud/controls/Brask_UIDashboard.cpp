/*
 * Reads the followed tank's gun and weapons after the camera has moved, and from them places the
 * spread ring, sizes it and shows the reload. The ring is handed just a scale and a fill, from
 * which it draws its own points later in the frame. Without a tank or a camera, or while
 * spectating, the ring is switched off and nothing else is touched.
 */
#include "game/ui/battle/hud/controls/Brask_UIDashboard.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/tanks/turret/Brask_TankGunController.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/controls/SpreadCrosshair.h"

namespace Quorval {

namespace {

const Registered<Brask_UIDashboard> registered;

constexpr float SmallestRingScale = 0.5f;

/// False while the turret is still swinging round to the camera.
bool FacesItsTarget(const Brask_TankGunController& gun) {
    // The directed target is not used here, but PlaceRing follows it without a test and relies on
    // this one.
    if (!gun.barrelOut || !gun.locatedTarget || !gun.directedTarget) return false;
    const Vec3 toTarget = Normalized(gun.locatedTarget->Position() - gun.barrelOut->Position());
    // A cosine of 0.35 is about 70 degrees, the widest angle off the barrel at which the ring
    // still shows.
    return glm::dot(toTarget, gun.barrelOut->Forward()) >= 0.35f;
}

}  // namespace

void Brask_UIDashboard::Describe(Fields& fields) {
    fields.Optional("spreadCrosshair", spreadCrosshair);
    fields.Optional("crosshairRadius", crosshairRadius);
    fields.Optional("reloadImages", reloadImages);
}

void Brask_UIDashboard::OnLateUpdate() {
    const Object* tank = LocalPlayer::FollowedTank();
    const Camera* camera = Camera::Main();
    if (!tank || !camera || LocalPlayer::IsSpectating()) return spreadCrosshair->Self().SetActive(false);

    const auto& gun = tank->Require<Brask_TankGunController>();
    const auto& weapons = tank->Require<BaseWeaponController>();
    spreadCrosshair->Self().SetActive(FacesItsTarget(gun));
    if (spreadCrosshair->Self().IsActive()) PlaceRing(gun, weapons.GetCurrentSpread(), *camera);

    // With a quarter of the reload left, the images fill to 0.25 and the ring lights up to 0.75.
    const float reloadLeft = weapons.GetReloadingProgress(WeaponActivationTypes::Primary);
    for (const Ref<Image>& image : reloadImages) image->fillAmount = reloadLeft;
    spreadCrosshair->FillAmount = 1 - reloadLeft;
}

void Brask_UIDashboard::PlaceRing(const Brask_TankGunController& gun, float spreadDegrees, const Camera& camera) {
    const Vec3 aim = gun.directedTarget->Position();
    // The spread angle becomes a radius at the aim point: 1 degree at a distance of 100 gives
    // about 1.75.
    const float spreadMetres = gun.directedDistance * std::tan(spreadDegrees * DegToRad);
    const Vec2 centre = camera.WorldToScreen(aim);
    // The step goes along the camera's right, across the view, so the distance between the two
    // screen points is the spread's radius on the screen.
    const Vec2 spreadRadiusPoint = camera.WorldToScreen(aim + camera.Self().Right() * spreadMetres);
    PlaceOnScreen(spreadCrosshair->Self(), centre);

    // A radius of 75 on the screen against 50 gives scale 1.5, while 10 would give 0.2 and is
    // raised to 0.5.
    const float scale = std::max(glm::distance(centre, spreadRadiusPoint) / crosshairRadius, SmallestRingScale);
    spreadCrosshair->Scale = Lerp(spreadCrosshair->Scale, scale, FrameShare(0.07f, Clock::Delta()));
}

}  // namespace Quorval
