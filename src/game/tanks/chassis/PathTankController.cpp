/*
 * Sets a tank up from its spawn data, runs its stuns and burns, and keeps its driving on a path.
 * Set-up waits for the game mode, then places the tank while a second routine looks for the
 * player's record. Stuns and burns arrive as calls to all peers and count down in the physics
 * step, which next updates the path points and then runs the base step. Inputs then lets path
 * steering and the brake at the path's end override the controls.
 */
#include "game/tanks/chassis/PathTankController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/tanks/Match.h"
#include "game/tanks/chassis/PlayerPathTankController.h"
#include "game/tanks/damage/BaseDamageHandler.h"
#include "game/ui/battle/hud/health/IStateIcons.h"

namespace Quorval {
namespace {

/// Scenes up to this one come before the arena that a tank is meant for.
constexpr int LoaderScene = 2;
/// Far longer than any stun or burn that a shot or an ability gives, even raised by skills. A peer that asks for a
/// longer one would hold a tank for the rest of the match.
constexpr float LongestEffectSeconds = 300;

}  // namespace

void PathTankController::Describe(Fields& fields) {
    Brask_TankController::Describe(fields);
    fields.Optional("changeDirectionSpeed", changeDirectionSpeed);
}

void PathTankController::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("SyncPointCapturingStateRPC", &PathTankController::SyncPointCapturingStateRPC, RpcRule::FromController);
    rpcs.Add("AddBlockControllerRPC", &PathTankController::AddBlockControllerRPC);
    rpcs.Add("AddDamageOverTimeRPC", &PathTankController::AddDamageOverTimeRPC);
}

void PathTankController::onAppInitialized() {
    if (Scenes::Current() <= LoaderScene) Self().KeepAcrossScenes();
    spawnData = TankSpawnData::Of(Self());
    if (spawnData) {
        ApplySpawnData(*spawnData);
        Run(SetUpWhenBattleExists());
    } else if (View() && !View()->SpawnData().empty()) {
        Log::Warning("Dropped the tank of view {}: its spawn data is malformed", ViewId());
        Self().Destroy();
    }
}

void PathTankController::ApplySpawnData(const TankSpawnData& data) {
    const TankUpgradeRecord& record = data.Upgrade();
    team = data.team;
    playerGameInfoId = data.playerGameInfoId;
    tankType = DBManager::tankTable().GetRecordById(record.idTank)->idTankType;

    // The speed is rounded to whole km/h after the skill is applied: 44.6 becomes 45.
    SetMaxSpeed(static_cast<float>(RoundToInt(data.Skill(SkillType::IncMovingSpeed).Raise(record.speed))));
    engineTorque = brakeTorque = record.engineTorque;
    backwardSpeedPercent = data.Skill(SkillType::IncReverseSpeed).Raise(record.backwardSpeedPercent);
    // This is raised from its own current value, so applying the data twice would raise it twice.
    changeDirectionSpeed = data.Skill(SkillType::IncTurningSpeed).Raise(changeDirectionSpeed);
    rotationSpeed = record.rotationSpeed;
}

Routine PathTankController::SetUpWhenBattleExists() {
    do {
        co_await NextFrame();
    } while (!Match::HasGameMode());
    if (SetUpDelay() > 0) co_await Seconds(SetUpDelay());
    // Runs on its own, so a late record does not hold up the placing of the tank. Until it is
    // found, GetSpeedMul gives 1.
    Run(FindPlayerGameInfo());
    InitPathController();
}

Routine PathTankController::FindPlayerGameInfo() {
    // The search ends when the game mode goes away, and playerGameInfo then stays null.
    while (Match::HasGameMode() && !(playerGameInfo = _gameService->GetGameMode()->GetGameInfoById(playerGameInfoId))) {
        co_await NextFrame();
    }
}

void PathTankController::InitPathController() {
    if (!IsMine()) return;
    // Needs spawnData, which onAppInitialized has checked before it starts the routine that leads
    // here.
    Self().SetPosition(spawnData->position);
    canMoveForward = canMoveBackward = true;
}

void PathTankController::OnDestroy() {
    Brask_TankController::OnDestroy();
    // These effects loop until they are stopped, so a destroyed tank would leave them playing.
    blockControllerEffects.StopAll();
    damageOverTimeControllerEffects.StopAll();
}

float PathTankController::GetSpeedMul() const {
    const float gear = playerGameInfo ? playerGameInfo->gearBelt[GearTypes::Speed] : 0;
    // A gear of 0 would bring the top speed to zero, so it counts as 1. A gear of 1.2 takes a 60
    // km/h tank to 72.
    return gear > 0 ? gear : 1;
}

void PathTankController::SetPointCapturing(bool value) {
    // Only a change is sent. The value is already set here, so the call goes to the others alone.
    if (std::exchange(pointCapturing, value) == value) return;
    Rpc(&PathTankController::SyncPointCapturingStateRPC, Target::Others, value);
}

void PathTankController::AddBlockController(float time, bool useEffect, EffectTypes effectType) {
    if (time <= 0) return;
    Rpc(&PathTankController::AddBlockControllerRPC, Target::All, time, useEffect, effectType);
}

void PathTankController::AddDamageOverTime(int time, int damage, EffectTypes effectType, int ownerViewId) {
    if (time <= 0) return;
    Rpc(&PathTankController::AddDamageOverTimeRPC, Target::All, time, damage, effectType, ownerViewId);
}

void PathTankController::AddBlockControllerRPC(float time, bool useEffect, EffectTypes type) {
    if (time <= 0 || time > LongestEffectSeconds) {
        return Log::Warning("Dropped a malformed AddBlockControllerRPC for view {}", ViewId());
    }

    if (useEffect && IsMine()) blockControllerEffects.Start({type, time}, Self());
    // ShowEnemyState comes first because it also puts the icon on the widget, which has to happen
    // on copies too. The player indicator is for the owner's own tank when it has no such widget.
    if (!ShowEnemyState("EnemyStun", time) && IsMine() && Self().Get<PlayerPathTankController>()) {
        dispatch(NotificationType::AddPlayerIndicator, time, "EnemyStun");
    }
    // The longer stun wins and times do not add up: with 5 seconds left, a new stun of 3 leaves
    // the 5.
    blockController = std::max(blockController, time);
}

void PathTankController::AddDamageOverTimeRPC(int time, int damage, EffectTypes type, int ownerViewId) {
    if (time <= 0 || time > LongestEffectSeconds || damage < 0) {
        return Log::Warning("Dropped a malformed AddDamageOverTimeRPC for view {}", ViewId());
    }
    // Every peer gets the call but only the owner keeps the burn, so each tick is dealt once and
    // not once for each player.
    if (!IsMine()) return;

    const auto seconds = static_cast<float>(time);
    damageOverTimeControllerEffects.Start({type, seconds, damage, ownerViewId}, Self());
    ShowEnemyState("DamageOverTime", seconds);
    damageOverTimeController = std::max(damageOverTimeController, seconds);
}

/// False when the tank has no enemy health widget to show it on.
bool PathTankController::ShowEnemyState(std::string_view icon, float seconds) {
    const Ref<IStateIcons> widget = Self().Require<BaseDamageHandler>().enemyHealthWidget;
    if (widget) widget->AddEnemyStateIndicator(seconds, icon);
    return static_cast<bool>(widget);
}

void PathTankController::DealTick(const EffectTimer& burn) {
    Self().Require<BaseDamageHandler>().Damage({.damage = burn.damage, .sourceNetViewId = burn.owner});
    // A burn can outlast the tank that caused it. The damage still lands, and only the
    // notification is left out when that view is gone.
    if (const NetView* source = NetView::Find(burn.owner)) {
        dispatch(NotificationType::DamageTarget, source->Self(), Self(), burn.damage, Self().Position(), false);
    }
}

void PathTankController::OnPhysicsStep() {
    const float step = Clock::Delta();
    blockController = std::max(blockController - step, 0.f);
    blockControllerEffects.Advance(step);
    damageOverTimeController = std::max(damageOverTimeController - step, 0.f);
    // The ticks are copies, so clearing the timers while one is dealt does not disturb the loop.
    for (const EffectTimer& burn : damageOverTimeControllerEffects.Advance(step)) DealTick(burn);
    if (!IsRunning()) return;  // The tick has killed it.

    if (freeDirectionControl) {
        canMoveForward = canMoveBackward = true;
    } else if (IsMine() && HasPath()) {
        // This comes before the base step, because Inputs relies on the open directions and the
        // current points.
        UpdateAvailableDirections();
        AdvancePathPoints();
    }
    Brask_TankController::OnPhysicsStep();
}

void PathTankController::Inputs() {
    // RotateTank sets the inputs itself during a turn, and reading the controls here would
    // overwrite them.
    if (changingDirection) return;
    Brask_TankController::Inputs();
    if (!canControl || freeDirectionControl) return;
    // On a path the steering from the controls is dropped, and FollowPath sets its own while the
    // tank moves. BrakeAtPathEnd comes last, so that it can overrule whatever gas is left.
    steerInput = 0;
    FollowPath();
    BrakeAtPathEnd();
}

}  // namespace Quorval
