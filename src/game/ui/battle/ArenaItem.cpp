/*
 * Finds an arena's item through the arena table, starting from an arena id or from the current
 * room, and gives null when a lookup on the way finds nothing.
 */
#include "game/ui/battle/ArenaItem.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"

namespace Quorval {

const ItemRecord* ArenaItem(int idArena) {
    const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordById(idArena);
    return arena ? DBManager::itemTable().GetRecordById(arena->idItem) : nullptr;
}

const ItemRecord* RoomArenaItem() {
    // The room stores a scene id rather than an arena id, hence the lookup by scene.
    const int scene = Use<Network>().CurrentRoom().properties.Get<int>(RoomKey::Arena, -1);
    const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordByIdScene(scene);
    return arena ? ArenaItem(arena->id) : nullptr;
}

}  // namespace Quorval
