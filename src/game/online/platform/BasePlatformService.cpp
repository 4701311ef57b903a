/*
 * Hands either the friends' rows or all rows to the player database, tagged with the matching
 * record type so that the two lists stay distinguishable.
 */
#include "game/online/platform/BasePlatformService.h"

#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"

namespace Quorval {

void BasePlatformService::SendInfosToDatabase(bool isFriendsOnly) const {
    const auto type = isFriendsOnly ? PlayerRaitingRecordTypes::Friends : PlayerRaitingRecordTypes::All;
    UserDBManager::userPlayersRaiting().ApplyRaitings(isFriendsOnly ? infosFriends : infosAll, type);
}

}  // namespace Quorval
