/*
 * Runs one gun from its settings to its projectiles. ApplySettings must come first, since it sets
 * the controller and the stats that the rest reads. Each update runs the reload timers down,
 * refills an empty magazine and narrows the spread, while the controller's notifications widen it.
 * Fire plays the sound and the animation on every client, and CreateBullet goes on to spawn a
 * networked projectile only where the tank is run. Late updates pull the current muzzle back from
 * walls.
 */
#include "game/tanks/weapons/BaseWeaponMotor.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "game/battle/mode/PlayerGameInfo.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/utility/URandom.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/tanks/NetTankSync.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/BotTankDamageHandler.h"
#include "game/tanks/damage/PlayerTankDamageHandler.h"
#include "game/tanks/shots/ShotSpawnData.h"
#include "game/tanks/weapons/BaseWeaponAnimation.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {
namespace {

const Registered<BaseWeaponMotor> registered;

/// A bot checks its muzzle for obstacles in one frame out of so many.
constexpr int RaycastEveryFrames = 10;
/// How far short of a wall a muzzle is held, so that the shot starts outside it.
constexpr float MuzzleClearance = 0.1f;
/// A gun fires at most once a frame, and no frame is this short.
constexpr float ShortestCycle = 0.001f;

}  // namespace

std::string BaseWeaponMotor::GetFullBulletName(std::string_view name) {
    // The name is both folder and file: "Shell" gives "Bullets/Shell/Shell".
    return fmt::format("Bullets/{0}/{0}", name);
}

void BaseWeaponMotor::CacheBullet(std::string_view fullName) {
    Use<Network>().CacheTemplate(fullName);
}

void BaseWeaponMotor::Describe(Fields& fields) {
    fields.Required("muzzle", muzzle);
    fields.Optional("muzzles", muzzles.objects);
    fields.Optional("abilityMuzzles", abilityMuzzles.objects);
    fields.Optional("shotAudioClip", shotAudioClip);
    fields.Optional("randomPitch", randomPitch);
}

void BaseWeaponMotor::onAppInitialized() {
    // Neither cycle may stay empty, because Next divides by the size and GetMuzzle indexes without
    // a check.
    if (muzzles.objects.empty()) muzzles.objects = {muzzle};
    if (abilityMuzzles.objects.empty()) abilityMuzzles.objects = {muzzle};
    // Taken before UpdateMuzzlePosition moves any muzzle, and in the same order as the muzzles, so
    // that one index serves both lists.
    for (const Ref<Object>& each : muzzles.objects) _muzzlesStartPosition.push_back(each->LocalPosition());
    subscribe(NotificationType::SetTargetSpreadRandomRotation,
              [this](Quat rotation) { _targetPointRotation = rotation; });
}

void BaseWeaponMotor::ApplySettings(BaseWeaponController& controller, const WeaponRecord& record) {
    _baseWeaponController = controller;
    _isBot = controller.Self().Get<BotTankDamageHandler>() != nullptr;
    // A random frame for each bot spreads their raycasts over several frames.
    _raycastIndex = URandom::gameplay().Range(0, RaycastEveryFrames);

    const auto data = TankSpawnData::Of(controller.Self());
    stats = WeaponStats(record, data ? data->skills : std::vector<SkillParam>());
    // Difficulty scales the values that the record and the skills have already produced.
    if (_isBot) stats.Apply(_gameSettings->CurrentBotDifficultSetting());
    capacity = stats.maxCapacity;
    bulletPrefab = record.bulletPrefab;
    CacheBullet(GetFullBulletName(bulletPrefab));

    // Only the first primary motor drives the synchronised gun rotation. The slot must already
    // hold this motor, or PrimaryMotor can't return it.
    if (auto* sync = Self().GetAbove<NetTankSync>(); sync && controller.PrimaryMotor() == this) {
        sync->transformTowerRotationX = Self();
        sync->UpdateInitRotation();
    }
}

// Magazine and spread

void BaseWeaponMotor::OnUpdate() {
    if (Reloading()) {
        // The gear speeds up the clock and leaves the timers' lengths alone: at 1.5, a frame of
        // 0.02 s takes 0.03 s off.
        const float progress = Clock::Delta() * GearMul(GearTypes::ReloadSpeed);
        _timeBetweenShots = std::max(_timeBetweenShots - progress, 0.f);
        _reloading = std::max(_reloading - progress, 0.f);
    }
    // Comes after the countdown, so the magazine is full in the same frame in which the reload
    // ends.
    if (capacity < 1 && _reloading <= 0) capacity = stats.maxCapacity;

    // Growing the spread clears the flag, which skips the narrowing for one update. The exchange
    // sets it again, so narrowing resumes unless something widens the spread anew.
    if (std::exchange(isSpreadAngleDown, true)) {
        const float shrunk = currentSpreadAngle - stats.SpreadRange() / stats.spreadDownDuration * Clock::Delta();
        currentSpreadAngle = std::max(stats.spreadAngleMin, shrunk);
    }
}

float BaseWeaponMotor::ReloadingProgress() const {
    if (_reloading > 0) return _reloading / stats.reloadTime;
    return _timeBetweenShots > 0 ? _timeBetweenShots / stats.timeBetweenShots : 0;
}

float BaseWeaponMotor::ShotsPerSecond() const {
    const float magazine = static_cast<float>(stats.maxCapacity);
    // A magazine of 3 with 0.5 s between shots and a reload of 4 s takes 2 * 0.5 + 4 = 5 s, so 0.6
    // shots a second before the gear.
    const float cycle = (magazine - 1) * stats.timeBetweenShots + stats.reloadTime;
    return magazine / std::max(cycle, ShortestCycle) * GearMul(GearTypes::ReloadSpeed);
}

void BaseWeaponMotor::UseRound() {
    // The last round starts the reload instead of the wait between shots, so a magazine of one
    // goes straight from shot to reload.
    if (--capacity < 1) {
        _reloading = stats.reloadTime;
    } else {
        _timeBetweenShots = stats.timeBetweenShots;
    }
}

void BaseWeaponMotor::GrowSpread() {
    isSpreadAngleDown = false;
    // One frame's part of the range; the whole of it takes spreadUpDuration.
    const float grown = currentSpreadAngle + stats.SpreadRange() / stats.spreadUpDuration * Clock::Delta();
    currentSpreadAngle = std::min(stats.spreadAngleMax, grown);
}

void BaseWeaponMotor::SpreadAfterShot() {
    isSpreadAngleDown = false;
    // A shot lifts the spread to a floor and never narrows it. With a range of 4 above a minimum
    // of 1 and a factor of 0.5, anything below 3 becomes 3.
    currentSpreadAngle =
        std::max(currentSpreadAngle, stats.spreadAngleMin + stats.SpreadRange() * stats.spreadAngleShootFactor);
}

float BaseWeaponMotor::GearMul(GearTypes gear) const {
    const Ref<PathTankController> tank = _baseWeaponController->tank;
    // No tank, no game info or a gear value of 0 all mean a multiplier of 1, so callers can
    // multiply without asking.
    const float value = tank && tank->playerGameInfo ? tank->playerGameInfo->gearBelt[gear] : 0;
    return value > 0 ? value : 1;
}

// Shots

const SpecialBulletParams* BaseWeaponMotor::PendingSpecial() const {
    return specialBullet && specialBullet->count > 0 ? specialBullet.get() : nullptr;
}

bool BaseWeaponMotor::Fire() {
    // Settled once, because the count drops further down and the last special shot would otherwise
    // turn into an ordinary one halfway through.
    const bool mainWeapon = !PendingSpecial();
    if (mainWeapon && Reloading()) return false;

    if (shotAudioClip) {
        _soundService->PlaySound(Self(), shotAudioClip, randomPitch);
    } else {
        _soundService->PlaySound(Self(), Sounds::BraskTank_TankShot, randomPitch);
    }
    // Uses the muzzle before Next moves the cycle on, so the flash and the projectile come from
    // the same one.
    Self().Require<BaseWeaponAnimation>().Fire(GetMuzzle(mainWeapon));
    CreateBullet(mainWeapon);
    (mainWeapon ? muzzles : abilityMuzzles).Next();
    UpdateMuzzlePosition();

    // Must follow CreateBullet, whose RollShot still looks for the pending special.
    if (!mainWeapon) --specialBullet->count;
    // A special shot without the main reload leaves both the magazine and the timers as they were.
    if (mainWeapon || specialBullet->useMainReload) UseRound();
    return true;
}

ShotSpawnData BaseWeaponMotor::RollShot(const PathTankController& tank) const {
    const bool critical = Random::Shared().Value() <= stats.criticalChanse;
    return MakeShot(tank, critical, tank.PointCapturing(), PendingSpecial(), _baseWeaponController->globalDamageMod);
}

ShotSpawnData BaseWeaponMotor::StrongestShot(const PathTankController& tank, const SpecialBulletParams* special,
                                             float globalDamageMod) const {
    // A critical multiplier of 1 or less wouldn't make the shot harder, so it is then left out.
    return MakeShot(tank, stats.criticalMod > 1, true, special, globalDamageMod);
}

ShotSpawnData BaseWeaponMotor::MakeShot(const PathTankController& tank, bool critical, bool capturing,
                                        const SpecialBulletParams* special, float globalDamageMod) const {
    int damage = stats.damage;
    if (capturing && tank.spawnData) {
        damage =
            RoundToInt(tank.spawnData->Skill(SkillType::IncDamageDuringPointCapture).Raise(static_cast<float>(damage)));
    }

    ShotSpawnData shot;
    // A damage of 100 with a critical multiplier of 1.5 and a gear of 1.2 gives 180. The
    // controller's and the special shot's multipliers travel apart from it in damageMod.
    shot.damage =
        RoundToInt((critical ? stats.criticalMod : 1) * static_cast<float>(damage) * GearMul(GearTypes::FirePower));
    shot.damageBonus = stats.damageBonus;
    shot.damageMod = globalDamageMod;
    shot.speed = stats.speed;
    shot.ownerViewId = tank.ViewId();
    shot.spreadRotation = _targetPointRotation;
    shot.isCritical = critical;
    shot.team = tank.team;
    if (const auto* falloff = _gameSettings->GetTankTypeDamageSetting(tank.tankType))
        shot.damageModFromDistance = falloff->Serialize();
    if (special) {
        // Damage multipliers stack, 1.5 and 2 making 3, whereas speed and lifetime replace the
        // gun's own.
        shot.damageMod *= special->damageMod;
        shot.speed = special->speed;
        shot.lifeTime = special->lifeTime;
        shot.exploseCount = special->explosionCount;
        shot.abilityData = special->data;
    }
    return shot;
}

void BaseWeaponMotor::CreateBullet(bool mainWeapon) {
    const Ref<PathTankController> tank = _baseWeaponController->tank;
    // Other clients stop here, having played only the sound and the animation. A second projectile
    // from them would double the shot.
    if (!tank || !_baseWeaponController->IsMine()) return;
    if (Self().GetAbove<PlayerTankDamageHandler>()) ++AnalyticState::Tank().shotsFired;

    const Object& from = GetMuzzle(mainWeapon);
    const std::string path = GetFullBulletName(mainWeapon ? bulletPrefab : specialBullet->bulletPrefab);
    // Checked again at the moment of firing: UpdateMuzzlePosition never moves the ability muzzles,
    // and a bot's main muzzle only in some frames.
    const Vec3 position = Self().PointToWorld(CheckMuzzleForObstacle(from.LocalPosition()));
    Use<Network>().Instantiate(path, position, from.Rotation(), RollShot(*tank).Serialize());
}

// Muzzles

Object& BaseWeaponMotor::GetMuzzle(bool mainWeapon) const {
    const MuzzleCycle& cycle = mainWeapon ? muzzles : abilityMuzzles;
    return *cycle.objects[cycle.index];
}

/// A barrel that pokes through a wall aims and fires from the wall's near side.
void BaseWeaponMotor::UpdateMuzzlePosition() {
    if (!_baseWeaponController || !_baseWeaponController->IsMine()) return;
    if (_isBot && Clock::Frame() % RaycastEveryFrames != _raycastIndex) return;
    // Measured from the rest position. From the current one, a muzzle once pulled back would never
    // come out again.
    GetMuzzle(true).SetLocalPosition(CheckMuzzleForObstacle(_muzzlesStartPosition[muzzles.index]));
}

Vec3 BaseWeaponMotor::CheckMuzzleForObstacle(Vec3 tip) const {
    // The ray starts level with the weapon's origin, at the muzzle's own x and y. At a scale of 1,
    // a tip at z = 3 with a wall at 2 ends up at 1.9.
    const Ray bore{Self().PointToWorld({tip.x, tip.y, 0}), Self().Forward()};
    const float length = glm::distance(bore.origin, Self().PointToWorld(tip));
    for (const CastHit& hit : Physics::RaycastAll(bore, length, ShotLayers)) {
        // The tank's own body is passed over, or its hull could hold the muzzle back.
        if (hit.body != &_baseWeaponController->Self())
            return Self().PointToLocal(bore.At(hit.distance - MuzzleClearance));
    }
    return tip;
}

}  // namespace Quorval
