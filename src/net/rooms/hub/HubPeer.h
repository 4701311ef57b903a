#pragma once

#include "net/rooms/Room.h"
#include "net/rooms/transport/Outbox.h"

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
};

/// Why a request was turned down; nothing when it was carried out, or merely came too late to matter.
using Refusal = std::optional<std::string_view>;

}  // namespace Net
