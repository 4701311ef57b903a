/*
 * Maps spawn slots to sides, by parity once a capture point controller is registered and unchanged
 * otherwise.
 */
#include "game/battle/Sides.h"

#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"

namespace Quorval::Sides {

bool AreTwo() {
    const auto* game = App::getInjectionBinding<IGameService>();
    return game && game->GetCapturePointController();
}

int Of(int team) {
    // With two sides, slot 7 gives 7 % 2 = 1.
    return team >= 0 && AreTwo() ? team % Count : team;
}

int Ours() {
    return Of(BaseGameMode::OurTeam());
}

}  // namespace Quorval::Sides
