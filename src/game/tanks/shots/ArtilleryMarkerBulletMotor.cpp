/*
 * Plays a looping marker where the projectile lands and spawns shells high above it that fall
 * straight down. The owner alone runs `Explose`, so the random drop points are drawn once, and the
 * other clients receive the shells as network objects. The marker projectile stays for another
 * `lifeTime` after landing, and then stops its effect and removes itself.
 */
#include "engine/scene/Fields.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/effects/ManagerFX.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {

/// Marks the place where it lands, and calls shells down around it.
class ArtilleryMarkerBulletMotor : public BaseBulletMotor {
    bool ReadAbilityData(const Net::Array& values) override {
        // The values are read by position, so whatever packs them must keep this order.
        return Net::Unpack(values, _damageRadius, _minDamageMod, _strikeRadius, _minDelayTime, _maxDelayTime,
                           _strikeCount, _artilleryBulletPrefab, _artilleryBulletSpeed, _markerEffect);
    }

    void Explose() override {
        // The effect loops, so its id is kept for the callback that ends it.
        const int idEffect = ManagerFX::PlayEffect(_markerEffect, _hitPosition, Vec3{0}, {.loop = true});
        for (int i = 0; i < _strikeCount; ++i) CreateBullet(PickDropPoint());
        After(lifeTime, [this, idEffect] {
            ManagerFX::StopEffect(idEffect);
            DestroyForAll();
        });
    }

    /// Its height makes the delay. The radius is drawn evenly, so that the shells gather toward the centre.
    Vec3 PickDropPoint() const {
        MyRandom& random = URandom::gameplay();
        // Shells fall at a constant speed, so height sets arrival: a delay of 5 s at speed 100
        // puts the shell 500 above the marker. Drawing each delay separately spreads the impacts
        // over time.
        const float delay = random.Range(_minDelayTime, _maxDelayTime);
        const Quat bearing = FromEuler(0, random.Range(0.f, 360.f), 0);
        // The bearing turns about the vertical axis only, so it swings the horizontal offset round
        // and leaves the height as it is.
        return _hitPosition + bearing * Vec3{0, delay * _artilleryBulletSpeed, random.value() * _strikeRadius};
    }

    void CreateBullet(Vec3 position) const {
        // The shell carries the shooter's id, team and damage figures, so its hits count as the
        // shooter's. A pitch of 90 degrees points it at the ground. Its life must exceed the
        // longest fall, or it would burst in the air: with the defaults that is 10 + 1 = 11 s
        // against 6 s. The ability data are a radius and then a least damage share, the order in
        // which `AreaBulletMotor` reads them.
        const ShotSpawnData shell{.damage = shot.damage,
                                  .damageBonus = shot.damageBonus,
                                  .damageMod = shot.damageMod,
                                  .speed = _artilleryBulletSpeed,
                                  .ownerViewId = shot.ownerViewId,
                                  .spreadRotation = FromEuler(90, 0, 0),
                                  .lifeTime = lifeTime + 1,
                                  .abilityData = Net::Pack(_damageRadius, _minDamageMod),
                                  .team = shot.team};
        Use<Network>().Instantiate(BaseWeaponMotor::GetFullBulletName(_artilleryBulletPrefab), position,
                                   shell.spreadRotation, shell.Serialize());
    }

    float _damageRadius = 10;
    float _minDamageMod = 0.5f;
    float _strikeRadius = 40;
    float _minDelayTime = 4;
    float _maxDelayTime = 6;
    int _strikeCount = 5;
    std::string _artilleryBulletPrefab;
    float _artilleryBulletSpeed = 100;
    EffectTypes _markerEffect = EffectTypes::ArteliryMark;
};

namespace {
const Registered<ArtilleryMarkerBulletMotor> registered;
}

}  // namespace Quorval
