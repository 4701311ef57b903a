#include "game/online/levels/LevelLoaderService.h"

#include "game/framework/dialogs/Dialogs.h"

namespace Quorval {

void LevelLoaderService::LoadLevel(int level, bool forceLoad) {
    if (level == _levelForLoad && !forceLoad) return;
    _levelForLoad = level;
    _loading.Stop();
    _loading = Behaviour::Run(LoadLoaderScene());
}

Routine LevelLoaderService::LoadLoaderScene() {
    const auto loading = Scenes::LoadGradually(ZandorSceneManager::LoaderScene);
    while (!loading->done) co_await NextFrame();
    // The versus screen has taken over; on the way to the lobby, the lobby closes it.
    if (_levelForLoad != ZandorSceneManager::LobbyScene) Dialogs::Close(ViewName::LoadingScreen);
}

}  // namespace Quorval
