/*
 * Registers the five data services when the subsystem is created, from the player's data to the
 * texts; a further service of this kind is added in OnCreate.
 */
#include "game/data/DataSubsystem.h"

#include "game/data/locale/LocaleService.h"
#include "game/data/services/DBDataService.h"
#include "game/data/services/GameOptionsService.h"
#include "game/data/services/OffersService.h"
#include "game/data/services/PlayerDataService.h"

namespace Quorval {

void DataSubsystem::OnCreate() {
    addService<PlayerDataService>();
    addService<DBDataService>();
    addService<GameOptionsService>();
    addService<OffersService>();
    addService<LocaleService>();
}

}  // namespace Quorval
