#pragma once

#include "engine/scene/Ref.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class BaseGameMode;
class BasePickupSpawner;
class BattleZone;
class CapturePointController;
class GameController;
class GameModeManager;

/// Where the parts of a battle find each other. Each registers itself when it is created, and its entry turns empty
/// with its arena.
class IGameService {
public:
    virtual Ref<GameController> GetGameController() const = 0;
    virtual void SetGameController(Ref<GameController> value) = 0;
    virtual Ref<BaseGameMode> GetGameMode() const = 0;
    virtual void SetGameMode(Ref<BaseGameMode> value) = 0;
    virtual Ref<GameModeManager> GetGameModeManager() const = 0;
    virtual void SetGameModeManager(Ref<GameModeManager> value) = 0;
    virtual Ref<BattleZone> GetBattleZone() const = 0;
    virtual void SetBattleZone(Ref<BattleZone> value) = 0;
    virtual Ref<BasePickupSpawner> GetBasePickupSpawner() const = 0;
    virtual void SetBasePickupSpawner(Ref<BasePickupSpawner> value) = 0;
    /// Empty unless the match is a race for capture points.
    virtual Ref<CapturePointController> GetCapturePointController() const = 0;
    virtual void SetCapturePointController(Ref<CapturePointController> value) = 0;

protected:
    ~IGameService() = default;
};

}  // namespace Quorval
