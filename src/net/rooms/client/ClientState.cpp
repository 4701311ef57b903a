/*
 * Gives each connection state its name as a view of a string literal, which never expires.
 */
#include "net/rooms/client/ClientState.h"

namespace Net {

std::string_view ToString(ClientState state) {
    switch (state) {
        case ClientState::PeerCreated: return "PeerCreated";
        case ClientState::Connecting: return "Connecting";
        case ClientState::Authenticating: return "Authenticating";
        case ClientState::ConnectedToMaster: return "ConnectedToMaster";
        case ClientState::JoiningLobby: return "JoiningLobby";
        case ClientState::JoinedLobby: return "JoinedLobby";
        case ClientState::Joining: return "Joining";
        case ClientState::Joined: return "Joined";
        case ClientState::Leaving: return "Leaving";
        case ClientState::Disconnected: return "Disconnected";
    }
    // Only a number outside the enum gets here. The switch has no default label, so a compiler can
    // point out a forgotten state.
    return "Unknown";
}

}  // namespace Net
