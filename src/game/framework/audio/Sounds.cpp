/*
 * Shortcuts that fetch the audio services through `App::Get`, which throws when the service is not
 * registered, as before `App` has come up.
 */
#include "game/framework/audio/Sounds.h"

#include "game/framework/audio/IMusicService.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/core/App.h"

namespace QuorvalDI {

void Sounds::Play(std::string_view name) {
    App::Get<ISoundService>().PlaySound(name, false, true);
}

void Sounds::PlayJingle(std::string_view name) {
    App::Get<IMusicService>().PlayMusic(name, false, false, 1);
}

}  // namespace QuorvalDI
