/*
 * Sets a bot's full health, lets a developer notification hurt it, and switches its
 * PathTankController off when it dies.
 */
#include "game/tanks/damage/BotTankDamageHandler.h"

#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/mode/PlayerGameInfo.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"

namespace Quorval {
namespace {

const Registered<BotTankDamageHandler> registeredHandler;

constexpr int TutorialHandicap = 100;

}  // namespace

void BotTankDamageHandler::onAppInitialized() {
    TankDamageHandler::onAppInitialized();
    subscribe(NotificationType::KillEnemyTankCheat, &BotTankDamageHandler::KillBotTank);
}

int BotTankDamageHandler::FullHitPoints(const TankSpawnData& data) const {
    if (_tutorialService->IsFirstTutorialBattle()) return App::Get<TutorialSettings>().botHipPointsOnFirstBattle;
    // The usual value has the skill and the upper cap in it already. The tutorial takes 100 off
    // but leaves at least 1, so 450 becomes 350 and 80 becomes 1.
    const int usual = TankDamageHandler::FullHitPoints(data);
    return _tutorialService->IsTutorialRun ? std::max(usual - TutorialHandicap, 1) : usual;
}

void BotTankDamageHandler::KillBotTank() {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    const auto player = mode ? mode->GetGameInfoById(Use<Network>().LocalPlayer().id) : nullptr;
    if (!player || player->netViewTankIds.empty()) return;
    // Goes straight to the handler, not through a zone, so the packet's armorMod stays 1. The last
    // tank in the player's list is named as the source.
    Damage({.damage = RoundToInt(0.9f * static_cast<float>(startHitPoints)),
            .sourceNetViewId = player->netViewTankIds.back()});
}

void BotTankDamageHandler::Die() {
    TankDamageHandler::Die();
    Self().Require<PathTankController>().SetEnabled(false);
}

}  // namespace Quorval
