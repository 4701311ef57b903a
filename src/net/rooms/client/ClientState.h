#pragma once

#include <string_view>

namespace Net {

enum class ClientState {
    PeerCreated,  ///< Has never tried to connect.
    Connecting,
    Authenticating,
    ConnectedToMaster,  ///< Greeted by the hub, in neither a lobby nor a room.
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving,
    Disconnected,
};

std::string_view ToString(ClientState state);

}  // namespace Net
