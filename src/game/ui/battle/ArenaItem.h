#pragma once

namespace Quorval {

struct ItemRecord;

/// The item that names an arena and, by its code, the arena's pictures. Null for an unknown arena.
const ItemRecord* ArenaItem(int idArena);
/// That of the room's arena; null outside a room.
const ItemRecord* RoomArenaItem();

}  // namespace Quorval
