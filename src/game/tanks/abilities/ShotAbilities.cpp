/*
 * Fills in the special projectile of each ability from the settings of its kind. The kind's own
 * values go into the shot's data by position, so their order is an agreement with the code that
 * unpacks them. Settings of another class make the reference cast throw std::bad_cast. Where one
 * use can hit more than once, the count is kept for the estimate of what the tank could deal.
 */
#include "game/tanks/abilities/ShotAbilities.h"

#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {

void AreaBulletActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& blast = dynamic_cast<const AreaBulletActiveSettings&>(settings);
    shot.data = Net::Pack(blast.damageRadius, blast.minDamageMod);
}

void AutoAimBulletActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& seeker = dynamic_cast<const AutoAimBulletActiveSettings&>(settings);
    shot.data = Net::Pack(seeker.forwardTimer, seeker.searchingRadius, seeker.rotateSpeed);
}

void ArtilleryActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& strike = dynamic_cast<const ArtilleryActiveSettings&>(settings);
    // The shot outlives the longest delay by a second: a maxDelayTime of 3 gives 4, so the last
    // strike still falls within its life.
    shot.lifeTime = strike.maxDelayTime + 1;
    shot.data = Net::Pack(strike.damageRadius, strike.minDamageMod, strike.strikeRadius, strike.minDelayTime,
                          strike.maxDelayTime, strike.strikeCount, strike.artilleryBulletPrefab,
                          strike.artilleryBulletSpeed, strike.markerEffect);
    BaseWeaponMotor::CacheBullet(BaseWeaponMotor::GetFullBulletName(strike.artilleryBulletPrefab));
    hitsPerShot = static_cast<float>(strike.strikeCount);
}

void NapalmActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& fire = dynamic_cast<const NapalmShotActiveSettings&>(settings);
    // At one strike a second, a damageCount of 5 needs five seconds and gets a life of six.
    shot.lifeTime = static_cast<float>(fire.damageCount + 1);
    shot.data = Net::Pack(fire.radius, fire.damageCount, fire.effectHit, fire.effectNapalm);
    hitsPerShot = static_cast<float>(fire.damageCount);
}

// Five strikes on a tank with four zones make 20 hits. The minimum of one keeps the result at five
// when no zone is found.
float NapalmActiveAbility::HitsPerShot() const {
    // Tanks are made of the same parts, so the target has about as many zones as this one.
    return hitsPerShot * static_cast<float>(std::max<std::size_t>(Tank().GetAllBelow<BaseDamageZone>().size(), 1));
}

void StunShotActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& stun = dynamic_cast<const StunShotActiveSettings&>(settings);
    // The exchange hands the duration to the shot and leaves zero behind, so the ability's effect
    // ends at once. It works once for each time durationTime is set; a second call would pack
    // zero.
    shot.data = Net::Pack(std::exchange(durationTime, 0), stun.effectOnTankHit, stun.effectStun);
}

void IncendiaryShotActiveAbility::PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) {
    const auto& fire = dynamic_cast<const IncendiaryShotActiveSettings&>(settings);
    // The burning time moves into the shot in the same way: 4 seconds are packed as 4, and
    // durationTime becomes 0.
    shot.data =
        Net::Pack(std::exchange(durationTime, 0), fire.damageModOverTime, fire.effectOnTankHit, fire.effectIncendiary);
}

}  // namespace Quorval
