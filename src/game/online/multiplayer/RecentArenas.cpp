/*
 * Narrows a rank's arenas to those not played lately, and starts afresh when the record is as long
 * as the choice.
 */
#include "game/online/multiplayer/RecentArenas.h"

#include <algorithm>

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"

namespace Quorval {

std::vector<const GameArenaRecord*> RecentArenas::Choices(int playerRank) {
    auto arenas = DBManager::gameArenaPlayerRankTable().GetAllGameArenasByPlayerRank(playerRank);
    // Repeats count too: three entries for one scene clear the list for a rank with three arenas.
    if (lastIdScene.size() >= arenas.size()) lastIdScene.clear();
    std::erase_if(arenas,
                  [this](const GameArenaRecord* arena) { return std::ranges::count(lastIdScene, arena->idScene) > 0; });
    return arenas;
}

}  // namespace Quorval
