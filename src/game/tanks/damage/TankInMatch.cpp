#include "game/tanks/NetTankSync.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {

// What the rules of a match ask of a tank, and do to it.

namespace {
constexpr float RepairEffectSeconds = 1;
}

int TankDamageHandler::Team() const {
    return tank->team;
}

int TankDamageHandler::PlayerGameInfoId() const {
    return tank->playerGameInfoId;
}

Vec2 TankDamageHandler::TurretPose() const {
    const auto& sync = Self().Require<NetTankSync>();
    const Ref<Object> barrel = sync.transformTowerRotationX;
    return {barrel ? barrel->LocalEuler().x : 0, sync.transformTowerRotationY->LocalEuler().y};
}

void TankDamageHandler::SetPointCapturing(bool capturing) {
    tank->SetPointCapturing(capturing);
}

void TankDamageHandler::Repair(int amount) {
    Heal({.damage = amount, .sourceNetViewId = ViewId()});
    // Not as a loop, so that it ends by itself should the tank be gone before then.
    const int id = ManagerFX::PlayEffect(EffectTypes::Repair, Self().Position(), Self().Euler(), {.follow = ViewId()});
    After(RepairEffectSeconds, [id] { ManagerFX::StopEffect(id); });
}

void TankDamageHandler::SwapFor(int idTankUpgrade) {
    autoReinitIdTankUpgrade = idTankUpgrade;
    SetSimplyRemove(true);
    Use<Network>().Destroy(Self());
}

std::optional<int> TankDamageHandler::SwapTarget() const {
    return SimplyRemove() ? std::optional(autoReinitIdTankUpgrade) : std::nullopt;
}

}  // namespace Quorval
