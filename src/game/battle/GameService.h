/*
 * A registry with one entry per kind of battle object, joined to the notification handler for the
 * battle's screens. Objects put themselves in through the setters, as GameModeManager and
 * CapturePointController do when they initialise, and a later set replaces the earlier entry.
 */
#pragma once

#include "game/battle/IGameService.h"
#include "game/framework/core/Service.h"

namespace Quorval {

/// Holds the match objects of the current arena, and opens and closes the battle's screens when asked.
class GameService : public Service, public IGameService {
public:
    using InjectionAlias = IGameService;

    Ref<GameController> GetGameController() const override { return _gameController; }
    void SetGameController(Ref<GameController> value) override { _gameController = value; }
    // Empty until a mode has registered, so code that may run earlier has to test it, as
    // CapturePointController::ScoreKills does.
    Ref<BaseGameMode> GetGameMode() const override { return _gameMode; }
    void SetGameMode(Ref<BaseGameMode> value) override { _gameMode = value; }
    Ref<GameModeManager> GetGameModeManager() const override { return _gameModeManager; }
    void SetGameModeManager(Ref<GameModeManager> value) override { _gameModeManager = value; }
    Ref<BattleZone> GetBattleZone() const override { return _battleZone; }
    void SetBattleZone(Ref<BattleZone> value) override { _battleZone = value; }
    Ref<BasePickupSpawner> GetBasePickupSpawner() const override { return _basePickupSpawner; }
    void SetBasePickupSpawner(Ref<BasePickupSpawner> value) override { _basePickupSpawner = value; }
    Ref<CapturePointController> GetCapturePointController() const override { return _capturePointController; }
    // Sides::AreTwo takes a filled entry as the sign of a two-sided match, so setting it changes
    // how spawn slots map to sides.
    void SetCapturePointController(Ref<CapturePointController> value) override { _capturePointController = value; }

private:
    std::vector<NotificationType> observedNotifications() const override;
    void onNotification(NotificationType notificationType, const Payload& notificationParams) override;

    Ref<GameController> _gameController;
    Ref<BaseGameMode> _gameMode;
    Ref<GameModeManager> _gameModeManager;
    Ref<BattleZone> _battleZone;
    Ref<BasePickupSpawner> _basePickupSpawner;
    Ref<CapturePointController> _capturePointController;
};

}  // namespace Quorval
