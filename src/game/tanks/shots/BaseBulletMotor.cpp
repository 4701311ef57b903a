/*
 * Carries a projectile from its spawn data through flight to its explosion and the damage that it
 * deals. Each update on the owner's client steers, casts a ray ahead and, on a hit, starts a timer
 * that runs out as the projectile reaches the point; then `Detonate` calls `Explose`. Other copies
 * fly or are streamed, but neither look for hits nor deal damage. `_hitPosition` and
 * `_targetDamageZone` link the search to the explosion, so both must be set before `Detonate`.
 */
#include "game/tanks/shots/BaseBulletMotor.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/TankTypeDamageSetting.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/audio/Sounds.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/shots/BaseBulletAnimation.h"
#include "game/tanks/shots/NetSync.h"

namespace Quorval {
namespace {

const Registered<BaseBulletMotor> registered;

constexpr float SecondsBetweenExplosions = 1;

// A missing tank, or one without spawn data, yields a default effect, so callers may pass null.
SkillEffect SkillOf(const PathTankController* tank, SkillType type) {
    return tank && tank->spawnData ? tank->spawnData->Skill(type) : SkillEffect{};
}

SkillEffect SkillAgainst(const PathTankController* shooter, TankTypes target) {
    switch (target) {
        case TankTypes::Light: return SkillOf(shooter, SkillType::IncDamageToLight);
        case TankTypes::TankDestroyer: return SkillOf(shooter, SkillType::IncDamageToTD);
        case TankTypes::MBT: return SkillOf(shooter, SkillType::IncDamageToMBT);
        case TankTypes::All: break;
    }
    return {};
}

}  // namespace

void BaseBulletMotor::Describe(Fields& fields) {
    fields.Optional("lifeTime", lifeTime);
    fields.Optional("useExploseCount", useExploseCount);
}

void BaseBulletMotor::OnNetworkInstantiate() {
    const auto data = ShotSpawnData::Deserialize(View()->SpawnData());
    // The ability data are checked before `shot` is filled, so a subclass must not use `shot` in
    // `ReadAbilityData`.
    if (!data || !ReadAbilityData(data->abilityData)) {
        Log::Warning("Dropped a malformed shot with view {}", ViewId());
        Self().SetActive(false);
        return Self().Destroy();
    }
    shot = *data;
    // A negative life time in the shot means that the template's value stands; zero or more
    // replaces it.
    if (shot.lifeTime >= 0) lifeTime = shot.lifeTime;
    Self().SetRotation(shot.spreadRotation);
}

void BaseBulletMotor::OnStart() {
    _startLifeTime = Clock::Time();
    _startPosition = Self().Position();
    // `NetSync` places such a copy, so `Fly` must not move it as well.
    isStreamed = !IsMine() && Self().Get<NetSync>();
}

// Flight

void BaseBulletMotor::OnUpdate() {
    if (_explosed) return;
    // Time running out explodes the projectile where it is, even if a hit is pending. The target
    // is cleared so that this explosion deals no direct damage.
    if (Clock::Time() - _startLifeTime > lifeTime) {
        _hitPosition = Self().Position();
        _targetDamageZone = nullptr;
        return Detonate();
    }
    // Once the timer is set, neither steering nor a new search may change the hit.
    if (IsMine() && !_exploseTimer) {
        UpdateBeforeMove();
        CheckForTarget();
    }
    if (!isStreamed) Fly();
}

void BaseBulletMotor::Fly() {
    // The last step is cut to the time left, so the projectile stops at the hit. At speed 100 with
    // a hit 3 ahead, the timer is 0.03 s: one 0.02 s frame moves it 2, the next moves it 1 and
    // detonates.
    const float step = std::min(Clock::Delta(), _exploseTimer.value_or(Clock::Delta()));
    Self().SetPosition(Course().At(shot.speed * step));
    if (_exploseTimer && (*_exploseTimer -= Clock::Delta()) <= 0) Detonate();
}

float BaseBulletMotor::Reach() const {
    return shot.speed * Clock::LongestFrame;
}

void BaseBulletMotor::CheckForTarget() {
    // The ray covers the longest frame's travel, so a fast projectile cannot skip over a thin
    // object. The speed test also guards the division below.
    const auto hit = shot.speed > 0 ? Physics::Raycast(Course(), Reach(), ShotLayers) : std::nullopt;
    if (!hit) return;
    _hitPosition = hit->point;
    _exploseTimer = hit->distance / shot.speed;
    // A friendly tank still stops the projectile and sets off the explosion, but goes unhurt.
    _targetDamageZone = IsFriendly(*hit->object) ? nullptr : hit->object->Get<BaseDamageZone>();
}

bool BaseBulletMotor::IsFriendly(const Object& part) const {
    const auto* tank = part.GetAbove<PathTankController>();
    return tank && tank->team == shot.team;
}

std::vector<CastHit> BaseBulletMotor::Around(Vec3 center, float radius) {
    // The same tank can appear several times, once for each part that is touched, so callers that
    // deal damage filter the hits through a `HitList`.
    return Physics::SphereCastAll({center, Axis::Up}, radius, 0.1f, ShotLayers);
}

// Explosion

void BaseBulletMotor::Detonate() {
    // Set before `Explose`, and on every copy, so that flight ends even while the projectile waits
    // for a repeat or for its removal.
    _explosed = true;
    if (IsMine()) Explose();
}

void BaseBulletMotor::Explose() {
    if (_targetDamageZone) HitDirectly(*_targetDamageZone);
    ShowExplosion(_hitPosition, _targetDamageZone.Get());
    if (!ExploseAgain()) Run(DestroyWithDelay());
}

void BaseBulletMotor::ShowExplosion(Vec3 point, const BaseDamageZone* zone) const {
    Self().Require<BaseBulletAnimation>().Explose(point, zone && zone->Self().GetAbove<TankDamageHandler>());
}

bool BaseBulletMotor::ExploseAgain() {
    // With a count of 3, the explosions come at 0, 1 and 2 s: the count drops to 2, then 1, then
    // 0, and the last call returns false. The caller must then remove the projectile.
    if (--shot.exploseCount <= 0 || !useExploseCount) return false;
    After(SecondsBetweenExplosions, [this] { Explose(); });
    return true;
}

Routine BaseBulletMotor::DestroyWithDelay() {
    App::Get<ISoundService>().PlaySound(Self(), Sounds::ExplosionBulletDestroy, true);
    co_await NextFrame();
    DestroyForAll();
}

void BaseBulletMotor::DestroyForAll() const {
    Use<Network>().Destroy(Self());
}

// Damage

PathTankController* BaseBulletMotor::Shooter() const {
    return TankDamageHandler::TankOf(shot.ownerViewId);
}

int BaseBulletMotor::DamageAgainst(int damage, const PathTankController* shooter, TankTypes target) {
    return RoundToInt(SkillAgainst(shooter, target).Raise(static_cast<float>(damage)));
}

DamageParams BaseBulletMotor::Packet(int damage) const {
    return {.damage = damage,
            .damageBonus = shot.damageBonus,
            .damageMod = shot.damageMod,
            .sourceNetViewId = shot.ownerViewId};
}

int BaseBulletMotor::AdjustForTank(int damage, const PathTankController& target) const {
    // The shooter's skills come first, then the target's cover while it captures a point, and the
    // result is held at zero or above.
    damage = DamageAgainst(damage, Shooter(), target.tankType);
    if (target.PointCapturing()) {
        const SkillEffect cover = SkillOf(&target, SkillType::DecIncomingDamageDuringPointCapture);
        damage = std::max(RoundToInt(cover.Lower(static_cast<float>(damage))), 0);
    }
    // Here `add` serves as a probability: 0.25 cancels about one hit in four.
    return Random::Shared().Value() < SkillOf(&target, SkillType::ChanseIgnoreIncomingDamage).add ? 0 : damage;
}

void BaseBulletMotor::HitDirectly(BaseDamageZone& zone) {
    PathTankController* shooter = Shooter();
    auto* tank = zone.Self().GetAbove<PathTankController>();
    const float falloff =
        TankTypeDamageSetting::CalcDamageMod(shot.damageModFromDistance, glm::distance(_startPosition, _hitPosition));
    // Distance is applied after the skills: 100 raised to 120 with a falloff of 0.5 deals 60. What
    // is not part of a tank skips the skills and takes the shot's damage times the falloff.
    DamageParams packet =
        Packet(RoundToInt(falloff * static_cast<float>(tank ? AdjustForTank(shot.damage, *tank) : shot.damage)));
    packet.ignoreArmor = SkillOf(shooter, SkillType::IgnoreArmor).add;

    const auto result = zone.Damage(packet);
    // The damage is already done here; a shooter who has left only means that nobody is credited,
    // and `OnDamagedTarget` is not called.
    if (!result || !shooter) return;
    Object& target = zone.Handler()->Self();
    const int worth = BaseDamageHandler::CalculateDamage(*result, target);
    dispatch(NotificationType::DamageTarget, shooter->Self(), target, worth, _hitPosition, shot.isCritical,
             falloff < 1);
    // Only a hit on a tank that was worth something triggers a subclass's extra effect.
    if (tank && worth > 0) OnDamagedTarget(*tank, worth);
}

// The shot's bonus and modifier still go along in the packet. The report leaves out the last
// argument, as only a direct hit measures distance.
void BaseBulletMotor::Strike(BaseDamageZone& zone, int damage, Vec3 point) const {
    const auto result = zone.Damage(Packet(damage));
    const PathTankController* shooter = Shooter();
    if (!result || !shooter) return;
    Object& target = zone.Handler()->Self();
    dispatch(NotificationType::DamageTarget, shooter->Self(), target,
             BaseDamageHandler::CalculateDamage(*result, target), point, shot.isCritical);
}

}  // namespace Quorval
