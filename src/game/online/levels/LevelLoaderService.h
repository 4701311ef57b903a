/*
 * Holds the target scene and the restart scene, both of which start as the lobby, so an unforced
 * request for the lobby does nothing until another target has been set.
 */
#pragma once

#include "game/framework/core/Service.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/online/levels/ILevelLoaderService.h"

namespace Quorval {

/// Remembers the target and loads the loader scene, whose `LevelLoader` does the rest.
class LevelLoaderService : public Service, public ILevelLoaderService {
public:
    using InjectionAlias = ILevelLoaderService;

    int LevelForLoad() const override { return _levelForLoad; }
    // Starts no load by itself; an unforced `LoadLevel` for the same scene then returns at once.
    void SetLevelForLoad(int level) override { _levelForLoad = level; }
    int LastSavedLevel() const override { return _lastSavedLevel; }
    void SetLastSavedLevel(int level) override { _lastSavedLevel = level; }
    void LoadLevel(int level, bool forceLoad) override;

private:
    Routine LoadLoaderScene();

    int _lastSavedLevel = ZandorSceneManager::LobbyScene;
    int _levelForLoad = ZandorSceneManager::LobbyScene;
    RoutineHandle _loading;
};

}  // namespace Quorval
