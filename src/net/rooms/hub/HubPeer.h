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
    /// Of its last remote call. A client whose game has stopped answering may still ping the clock and stream.
    double lastCalled = 0;
    double allowance = 0;
    /// What it was sent to catch up with a room beyond its allowance, to be paid before it may join another.
    double owed = 0;
    std::string gameVersion;
    std::string lobby;
    Player player;
    HubRoom* room = nullptr;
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
