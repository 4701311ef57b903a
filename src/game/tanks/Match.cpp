/*
 * Answers questions about the running match by looking up the current game mode afresh on each
 * call, so no pointer to an ended match is kept here.
 */
#include "game/tanks/Match.h"

#include "engine/scene/Runtime.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/framework/core/App.h"

namespace Quorval::Match {
namespace {

// The service is requested only while the app runs; otherwise the result is null, as it is without
// a service.
Ref<BaseGameMode> Mode() {
    const auto* service = App::IsRunning() ? App::getInjectionBinding<IGameService>() : nullptr;
    return service ? service->GetGameMode() : nullptr;
}

}  // namespace

bool HasGameMode() {
    return Mode() != nullptr;
}

bool IsOnStage() {
    // Quitting is tested first, so that the mode is not looked up during shutdown.
    const Ref<BaseGameMode> mode = Runtime::IsQuitting() ? nullptr : Mode();
    return mode && !mode->Self().IsBeingDestroyed();
}

GamePhase Phase() {
    return GameController::CurrentPhase();
}

bool IsUnderWay() {
    // Both bounds are exclusive: neither `NotStarted` nor `GameEnd` counts as under way.
    return Phase() > GamePhase::NotStarted && Phase() < GamePhase::GameEnd;
}

int OurTeam() {
    return HasGameMode() ? BaseGameMode::OurTeam() : BaseGameMode::NoTeam;
}

Object* OurTank() {
    const IBattleTank* tank = HasGameMode() ? Mode()->OurTank() : nullptr;
    return tank ? &tank->TankObject() : nullptr;
}

std::vector<Object*> Tanks() {
    std::vector<Object*> objects;
    if (!HasGameMode()) return objects;
    for (const IBattleTank* tank : Mode()->Tanks()) objects.push_back(&tank->TankObject());
    return objects;
}

bool IsAlive(const Object& tank) {
    const auto* fighter = tank.Get<IBattleTank>();
    // An object that is no battle tank counts as not alive.
    return fighter && fighter->IsAlive();
}

}  // namespace Quorval::Match
