/*
 * Looks up a room's players by id and puts join errors into words.
 */
#include "net/rooms/Room.h"

#include <algorithm>

namespace Net {

// The pointer leads into the players vector, so adding or removing players can invalidate it.
const Player* Room::FindPlayer(int id) const {
    const auto found = std::ranges::find(players, id, &Player::id);
    return found == players.end() ? nullptr : &*found;
}

Player* Room::FindPlayer(int id) {
    return const_cast<Player*>(std::as_const(*this).FindPlayer(id));
}

std::string_view ToString(JoinError error) {
    switch (error) {
        case JoinError::NoMatch: return "no room matches";
        case JoinError::NoSuchRoom: return "there is no such room";
        case JoinError::RoomFull: return "the room is full";
        case JoinError::RoomClosed: return "the room is closed";
        case JoinError::NameTaken: return "a room of that name exists";
        case JoinError::ServerFull: return "the server holds no more rooms";
        case JoinError::BadFilter: return "the filter is malformed";
        case JoinError::BadOptions: return "the room's name or properties are not allowed";
    }
    // Reached only by a number outside the enum. Without a default label above, a compiler can
    // warn of a missing case.
    return "unknown error";
}

}  // namespace Net
