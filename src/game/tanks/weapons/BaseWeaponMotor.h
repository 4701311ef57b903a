#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/types/PickupTypes.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/tanks/weapons/WeaponStats.h"

namespace Engine {
class SoundClip;
}
namespace QuorvalDI {
class ISoundService;
}

namespace Quorval {

class BaseWeaponController;
class PathTankController;
struct GameSettings;
struct ShotSpawnData;
struct SpecialBulletParams;

/// One gun: its magazine, its spread and its muzzles. Every client plays its shots, and the one that runs the tank
/// also makes the projectiles. Its object is what pitches, and the muzzles are children of that.
class BaseWeaponMotor : public DIBehaviour {
public:
    static std::string GetFullBulletName(std::string_view name);
    /// Loads a projectile's template ahead of its first shot.
    static void CacheBullet(std::string_view fullName);

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override { UpdateMuzzlePosition(); }

    void ApplySettings(BaseWeaponController& controller, const WeaponRecord& record);
    const WeaponStats& Stats() const { return stats; }

    /// False while it is reloading, unless a special shot is pending.
    bool Fire();
    bool Reloading() const { return _reloading > 0 || _timeBetweenShots > 0; }
    /// 1 just after a shot, 0 when ready.
    float ReloadingProgress() const;
    float RemainedTime() const { return _reloading > 0 ? _reloading : _timeBetweenShots; }
    /// The shots left in the magazine.
    int Capacity() const { return capacity; }
    /// Kept up over magazines and their reloads, at the pace of the gear picked up.
    float ShotsPerSecond() const;
    /// The hardest shot that the tank could fire with it: critical, while it takes a point, with the damage multiplier
    /// given in place of the controller's.
    ShotSpawnData StrongestShot(const PathTankController& tank, const SpecialBulletParams* special,
                                float globalDamageMod) const;

    float CurrentSpreadAngle() const { return currentSpreadAngle; }
    /// For this frame's movement.
    void GrowSpread();
    void SpreadAfterShot();

    /// Where the next ordinary shot, or the next special one, comes out.
    Object& GetMuzzle(bool mainWeapon) const;

    /// While its count is above 0, the next shot is this one.
    std::shared_ptr<SpecialBulletParams> specialBullet;

private:
    /// Muzzles that fire in turn. Where the template names none, it is the single `muzzle`.
    struct MuzzleCycle {
        std::vector<Ref<Object>> objects;
        std::size_t index = 0;

        void Next() { index = (index + 1) % objects.size(); }
    };

    void onAppInitialized() override;
    const SpecialBulletParams* PendingSpecial() const;
    void UseRound();
    float GearMul(GearTypes gear) const;
    ShotSpawnData RollShot(const PathTankController& tank) const;
    ShotSpawnData MakeShot(const PathTankController& tank, bool critical, bool capturing,
                           const SpecialBulletParams* special, float globalDamageMod) const;
    void CreateBullet(bool mainWeapon);

    void UpdateMuzzlePosition();
    /// In the weapon's own frame: the point at which the bore, followed from the breech, meets something short of
    /// `tip`; otherwise `tip`.
    Vec3 CheckMuzzleForObstacle(Vec3 tip) const;

    Inject<ISoundService> _soundService{this};
    Inject<GameSettings> _gameSettings{this};

    Ref<Object> muzzle;
    MuzzleCycle muzzles;
    MuzzleCycle abilityMuzzles;
    Asset<SoundClip> shotAudioClip;
    bool randomPitch = true;

    Ref<BaseWeaponController> _baseWeaponController;
    WeaponStats stats;
    std::string bulletPrefab;
    bool _isBot = false;
    int _raycastIndex = 0;
    /// The local positions at which the main muzzles rest.
    std::vector<Vec3> _muzzlesStartPosition;
    Quat _targetPointRotation;

    int capacity = 0;
    float _reloading = 0;
    float _timeBetweenShots = 0;
    float currentSpreadAngle = 0;
    bool isSpreadAngleDown = false;
};

}  // namespace Quorval
