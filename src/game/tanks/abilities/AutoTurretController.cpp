#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/Match.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {

/// Aims a turret that a tank has set up at the nearest enemy in range, and fires it with the ability's values.
/// Its shots count as that tank's.
class AutoTurretController : public DINetBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("head", head);
        fields.Optional("turnSpeed", turnSpeed);
    }

    void OnUpdate() override {
        // On every copy, so that each one plays all the shots whatever the tank's own gun would need to reload.
        weapons->weaponSlots.front().SetSpecialBullet(rounds);
        cooldown -= Clock::Delta();
        const Object* enemy = IsMine() ? FindNearestEnemy() : nullptr;
        if (enemy && TurnToward(enemy->Position() + Axis::Up * AimHeight) && cooldown <= 0) Fire();
    }

private:
    static constexpr float AimHeight = 1.2f;
    /// It fires when it points within this many degrees of its target.
    static constexpr float AimTolerance = 1;

    void onAppInitialized() override {
        settings = std::dynamic_pointer_cast<const AutoTurretActiveSettings>(
            ActiveAbilitySettings::OfKind(AbilityTypes::AutoTurret));
        rounds = std::make_shared<SpecialBulletParams>(settings->specialBullet);
        rounds->count = std::numeric_limits<int>::max();
        weapons = Self().Require<BaseWeaponController>();
        weapons->weaponSlots.front().weaponPrefab = settings->weaponPrefab;
    }

    void OnNetworkInstantiate() override {
        if (TankSpawnData::Of(Self())) return;
        Log::Warning("Dropped a malformed turret with view {}", ViewId());
        Self().SetActive(false);
        Self().Destroy();
    }

    const Object* FindNearestEnemy() const {
        const Object* nearest = nullptr;
        float range = rounds->speed * rounds->lifeTime;
        for (const Object* tank : Match::Tanks()) {
            const float distance = glm::distance(tank->Position(), Self().Position());
            if (distance >= range || !Match::IsAlive(*tank) ||
                tank->Require<PathTankController>().team == weapons->Team())
                continue;
            nearest = tank;
            range = distance;
        }
        return nearest;
    }

    /// True once it points there.
    bool TurnToward(Vec3 point) {
        const Quat wanted = LookRotation(point - head->Position());
        head->SetRotation(RotateTowards(head->Rotation(), wanted, turnSpeed * Clock::Delta()));
        return Angle(head->Rotation(), wanted) <= AimTolerance;
    }

    void Fire() {
        cooldown = settings->shootDelay;
        const Vec2 stray = Random::Shared().InsideUnitCircle() * (settings->spreadAngle / 2);
        dispatch(NotificationType::SetTargetSpreadRandomRotation, head->Rotation() * FromEuler(stray.x, stray.y, 0));
        weapons->Fire(WeaponActivationTypes::Ability, true);
    }

    Ref<Object> head;
    /// In degrees a second.
    float turnSpeed = 360;

    Asset<AutoTurretActiveSettings> settings;
    std::shared_ptr<SpecialBulletParams> rounds;
    Ref<BaseWeaponController> weapons;
    float cooldown = 0;
};

namespace {
const Registered<AutoTurretController> registered;
}

}  // namespace Quorval
