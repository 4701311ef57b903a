/*
 * Loads the lobby scene, waits a second, covers the change with the fader, starts the music and
 * removes itself.
 */
#include "game/framework/loader/Preloader.h"

#include "engine/scene/Fields.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/loader/SceneFader.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/utility/URandom.h"

namespace QuorvalDI {
namespace {
const Registered<Preloader> registered;
}

void Preloader::OnStart() {
    Instance = this;
    // LoadLobby runs on this object, which must outlive the scene that it replaces.
    Self().KeepAcrossScenes();
    URandom::Init();
    Run(LoadLobby());
}

Routine Preloader::LoadLobby() {
    using Quorval::ZandorSceneManager::LobbyScene;
    const auto loading = Scenes::LoadGradually(LobbyScene);
    while (!loading->done || Scenes::Current() != LobbyScene) co_await NextFrame();

    co_await Seconds(1);
    SceneFader::FadeInOut();
    co_await Seconds(SceneFader::FADE_DURATION);
    if (AudioManager::Instance) AudioManager::Instance->FadeIn(1, 0.5f);
    // Goes last, so that loadFromPreloader holds until the music's fade has begun.
    Self().Destroy();
}

}  // namespace QuorvalDI
