#pragma once

#include "net/rooms/Room.h"
#include "net/rooms/transport/Outbox.h"

#include <deque>

namespace Net {

class HubRoom;

/// One connection, as the hub knows it.
struct HubPeer {
    enum class Stage { Connected, Greeted, InLobby, InRoom };

    PeerId id = 0;
    Stage stage = Stage::Connected;
    double stageSince = 0;
    double lastHeard = 0;
    /// When its game last showed that it plays: a call, a state, a change or an object of the room's. A client pings
    /// the hub's clock even when its game has stopped answering, so a ping shows only that the connection lives.
    double lastPlayed = 0;
    double allowance = 0;
    /// What it was sent to catch up with rooms that the refill has yet to pay off; until it has, it joins no room.
    double owed = 0;
    std::string gameVersion;
    std::string lobby;
    Player player;
    HubRoom* room = nullptr;
    /// Its place in the order in which the members of its room came, from 1; and when it came.
    std::uint64_t entry = 0;
    double enteredAt = 0;
    /// The entry of the master whose place it claimed, and which it may therefore send away; 0 for none.
    std::uint64_t replacedEntry = 0;
    Outbox outbox;
    /// What it asked beyond its share of a turn, to be read in the turns that follow: the rest of one packet from
    /// `unreadFrom` on, then whole ones.
    std::deque<Bytes> unread;
    std::size_t unreadFrom = 0;
    std::size_t unreadBytes = 0;
    /// What its requests have cost it in the turn `turn`.
    double spentInTurn = 0;
    std::uint64_t turn = 0;
};

/// Why a request was turned down; nothing when it was carried out, or merely came too late to matter.
using Refusal = std::optional<std::string_view>;

}  // namespace Net
