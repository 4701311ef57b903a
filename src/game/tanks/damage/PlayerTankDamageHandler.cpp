/*
 * Lets a developer notification hurt a player's tank, and on death takes away weapon control and
 * sends the analytics.
 */
#include "game/tanks/damage/PlayerTankDamageHandler.h"

#include "engine/scene/Fields.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {
namespace {
const Registered<PlayerTankDamageHandler> registeredHandler;
}

void PlayerTankDamageHandler::onAppInitialized() {
    TankDamageHandler::onAppInitialized();
    subscribe(NotificationType::KillPlayerTankCheat, &PlayerTankDamageHandler::KillPlayerTank);
}

void PlayerTankDamageHandler::KillPlayerTank() {
    Damage({.damage = startHitPoints / 2, .sourceNetViewId = ViewId()});
}

void PlayerTankDamageHandler::Die() {
    TankDamageHandler::Die();
    Self().Require<BaseWeaponController>().canControl = false;
    // Only the owner reports, so that one death isn't sent again from the copies on other clients.
    if (IsMine()) _analyticsService->SendTankInfo();
}

}  // namespace Quorval
