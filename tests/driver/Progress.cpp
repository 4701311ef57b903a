/*
 * Raises the player's rating and fills chest slots directly in the user data, for tests and,
 * through two commands, for scripts.
 */
#include "tests/driver/Progress.h"

#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "tests/driver/Script.h"

namespace Quorval {

void WinRating(int gain) {
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    // Has to be kept before the experience is added, as the rank may change with it.
    player.OldRank = player.Rank();
    UserDBManager::user().AddExp(gain, true);
    player.UpdatePlayerData(true);
}

namespace {

using Arguments = ScriptCommand::Arguments;

const ScriptCommand commands[] = {
    {"rating GAIN", "raise the rating as a won battle does",
     [](Driver&, Arguments& words) { WinRating(static_cast<int>(words.Number())); }},
    {"slot SLOT CHEST [started]", "put a chest into one of the lobby's slots",
     [](Driver&, Arguments& words) {
         const int slot = static_cast<int>(words.Number());
         UserDBManager::user().SetChestToSlot(slot, static_cast<int>(words.Number()));
         // Only after the chest is in its slot can its opening start. Without the word "started"
         // it just lies there.
         if (words.Rest() == "started") UserDBManager::user().StartOpenChestInSlot(slot);
         // Sent last, so that listeners find the slot in its final state.
         App::Notify(NotificationType::UpdateCaseSlots);
     }},
};

}  // namespace
}  // namespace Quorval
