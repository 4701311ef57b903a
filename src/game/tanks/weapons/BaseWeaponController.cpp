/*
 * Mounts a tank's weapons on every client and passes its shots on. The client that runs the tank
 * sends its slots as a flat payload, and the others ask for it when they start; LoadWeaponRPC then
 * fills the slots and mounts them once. Until that is done canControl stays false and Fire turns
 * requests down. An accepted request plays through FireRPC here and on the other clients. Movement
 * and shots reported for this tank widen the spread of its primary motors.
 */
#include "game/tanks/weapons/BaseWeaponController.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/Match.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {
namespace {

const Registered<BaseWeaponController> registered;

/// Driving faster than this, or swinging the gun by more degrees in a frame, spoils the aim.
constexpr float SteadySpeed = 1.5f;
constexpr float SteadyAngle = 0.2f;

}  // namespace

void BaseWeaponController::Describe(Fields& fields) {
    fields.Required("weaponSlots", weaponSlots);
}

void BaseWeaponController::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("LoadWeaponRPC", &BaseWeaponController::LoadWeaponRPC, RpcRule::FromController);
    // The request comes from clients that don't run the tank, so unlike the other two it has no
    // FromController rule.
    rpcs.Add("GetWeaponRPC", &BaseWeaponController::GetWeaponRPC);
    rpcs.Add("FireRPC", &BaseWeaponController::FireRPC, RpcRule::FromController);
}

void BaseWeaponController::onAppInitialized() {
    tank = Self().Get<PathTankController>();
    if (const auto data = TankSpawnData::Of(Self())) tankUpgradeId = data->idTankUpgrade;
    const WeaponRecord* record = App::Get<IDBDataService>().GetWeaponRecordByUpgradeId(tankUpgradeId);
    for (WeaponSlot& slot : weaponSlots) {
        // Only primary slots follow the tank's record. An ability slot, or any slot when there is
        // no record, keeps the prefab from its template.
        if (record && slot.IsPrimary()) slot.weaponPrefab = record->weaponPrefab;
    }

    SpreadOn(NotificationType::UpdateActualTankSpeed, SteadySpeed);
    SpreadOn(NotificationType::UpdateSteerInput, SteadyAngle);
    SpreadOn(NotificationType::UpdateElevatorInput, SteadyAngle);
    subscribe(NotificationType::PlayerFire, [this](Object* shooter) {
        // The notification names the shooter, so that another tank's shot leaves this spread
        // alone.
        if (shooter == &Self()) ForPrimaryMotors(&BaseWeaponMotor::SpreadAfterShot);
    });
}

// Mounting

void BaseWeaponController::OnStart() {
    if (IsMine()) {
        LoadWeapon(Target::All);
    } else {
        GetWeapon();
    }
}

/// A bot's master may have left without answering.
void BaseWeaponController::OnMasterChanged(const Net::Player&) {
    // Once the weapons are mounted, a change of master needs no new exchange.
    if (!weaponLoadComplete) OnStart();
}

void BaseWeaponController::GetWeapon() {
    // The request goes to everyone, and only the copy for which IsMine holds answers, to the
    // sender alone.
    Rpc(&BaseWeaponController::GetWeaponRPC, Target::All);
}

void BaseWeaponController::GetWeaponRPC(const Net::Player& sender) {
    if (IsMine()) LoadWeapon(sender);
}

void BaseWeaponController::LoadWeapon(Recipient recipient) {
    Net::Array payload;
    for (int index = 0; const WeaponSlot& slot : weaponSlots) {
        // Three values for each slot, in the order that ReadSlots unpacks: two slots give 0,
        // prefab, type, 1, prefab, type.
        payload.insert(payload.end(), {index++, slot.weaponPrefab, slot.weaponActivationType});
    }
    Rpc(&BaseWeaponController::LoadWeaponRPC, recipient, payload);
}

std::optional<std::vector<WeaponSlot>> BaseWeaponController::ReadSlots(const Net::Array& objects) const {
    if (objects.empty() || objects.size() % ParamsInSlot != 0) return std::nullopt;
    // Works on a copy, which keeps the anchors that the payload doesn't carry. A bad triple
    // further on then leaves weaponSlots untouched.
    std::vector<WeaponSlot> slots = weaponSlots;
    for (auto triple = objects.begin(); triple != objects.end(); triple += ParamsInSlot) {
        int index = 0;
        std::string name;
        WeaponActivationTypes type{};
        if (!Net::Unpack({triple, triple + ParamsInSlot}, index, name, type) || index < 0 ||
            index >= std::ssize(slots)) {
            return std::nullopt;
        }
        slots[index].weaponPrefab = name;
        slots[index].weaponActivationType = type;
    }
    return slots;
}

void BaseWeaponController::LoadWeaponRPC(Net::Array objects) {
    auto slots = ReadSlots(objects);
    if (!slots) return Log::Error("Error LoadWeaponRPC");
    // A client may be sent the payload more than once, for example after a change of master.
    // Mounting happens only the first time.
    if (weaponLoadComplete) return;

    // The slots must be in place before Init: it leads to ApplySettings, which asks PrimaryMotor,
    // and that searches weaponSlots.
    weaponSlots = std::move(*slots);
    auto* animation = Self().Get<BaseTankAnimation>();
    for (WeaponSlot& slot : weaponSlots) {
        slot.Init(*this);
        if (animation && slot.baseWeaponMotor) animation->RegisterGun(slot.baseWeaponMotor->Self());
    }
    canControl = weaponLoadComplete = true;
}

// Firing

void BaseWeaponController::Fire(WeaponActivationTypes type, bool ignoreReloading) {
    // ignoreReloading lifts this check only. Each motor still decides for itself whether it can
    // fire.
    if (Match::Phase() == GamePhase::NotStarted || !canControl || (!ignoreReloading && IsReloading(type))) return;
    FireRPC(type);
    Rpc(&BaseWeaponController::FireRPC, Target::Others, type);
    dispatch(NotificationType::PlayerFire, Self(), nullptr);
}

void BaseWeaponController::FireRPC(WeaponActivationTypes type) {
    for (WeaponSlot& slot : weaponSlots) {
        // All slots of the type are asked together, and those still reloading stay silent.
        if (slot.weaponActivationType == type) slot.Fire();
    }
}

void BaseWeaponController::SetSpecialBullet(const std::shared_ptr<SpecialBulletParams>& specialBullet) {
    for (WeaponSlot& slot : weaponSlots) {
        // The primary slots share one object and so one count: a special shot from any of them
        // uses it up for all.
        if (slot.IsPrimary()) slot.SetSpecialBullet(specialBullet);
    }
}

bool BaseWeaponController::FireSpecialBullet(const std::shared_ptr<SpecialBulletParams>& specialBullet) {
    if (!canControl) return false;
    SetSpecialBullet(specialBullet);
    // Unless the special shot uses the main reload, it goes out even while the gun is reloading.
    Fire(WeaponActivationTypes::Primary, !specialBullet->useMainReload);
    return true;
}

bool BaseWeaponController::IsReloading(WeaponActivationTypes type) const {
    // A slot without a motor counts as ready. If no slot has this type at all, none is ready, and
    // the answer is true.
    const auto isReady = [type](const WeaponSlot& slot) {
        return slot.weaponActivationType == type && !slot.IsReloading();
    };
    return std::ranges::none_of(weaponSlots, isReady);
}

float BaseWeaponController::Longest(WeaponActivationTypes type, float (WeaponSlot::*wait)() const) const {
    // With waits of 0.4 and 1.2 the result is 1.2, even though IsReloading turns false as soon as
    // one slot is ready. Without a matching slot it is 0.
    float longest = 0;
    for (const WeaponSlot& slot : weaponSlots) {
        if (slot.weaponActivationType == type) longest = std::max(longest, (slot.*wait)());
    }
    return longest;
}

float BaseWeaponController::GetReloadingProgress(WeaponActivationTypes type) const {
    return Longest(type, &WeaponSlot::GetReloadingProgress);
}

float BaseWeaponController::GetRemainedTime(WeaponActivationTypes type) const {
    return Longest(type, &WeaponSlot::GetRemainedTime);
}

int BaseWeaponController::Team() const {
    return tank ? tank->team : -1;
}

// Spread

BaseWeaponMotor* BaseWeaponController::PrimaryMotor() const {
    for (const WeaponSlot& slot : weaponSlots) {
        if (slot.IsPrimary() && slot.baseWeaponMotor) return slot.baseWeaponMotor.Get();
    }
    return nullptr;
}

float BaseWeaponController::GetCurrentSpread() const {
    const BaseWeaponMotor* motor = PrimaryMotor();
    if (!motor) return 0;
    const Ref<Brask_MainCamera> camera = Brask_MainCamera::Find();
    // The zoom factor changes only the value reported here, not the angle that the motor keeps: 2
    // degrees with a factor of 0.5 read as 1.
    return motor->CurrentSpreadAngle() * (camera && camera->ZoomState() ? motor->Stats().accuracyZoomSpreadFactor : 1);
}

void BaseWeaponController::SpreadOn(NotificationType type, float threshold) {
    subscribe(type, [this, threshold](Object* mover, float amount) {
        if (mover == &Self() && amount > threshold) ForPrimaryMotors(&BaseWeaponMotor::GrowSpread);
    });
}

void BaseWeaponController::ForPrimaryMotors(void (BaseWeaponMotor::*action)()) {
    for (const WeaponSlot& slot : weaponSlots) {
        if (slot.IsPrimary() && slot.baseWeaponMotor) (*slot.baseWeaponMotor.*action)();
    }
}

}  // namespace Quorval
