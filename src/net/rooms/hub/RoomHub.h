#pragma once

#include "net/rooms/hub/HubRoom.h"

#include <deque>
#include <list>
#include <unordered_map>

namespace Net {

/// The server side of rooms: greets peers, lists rooms, makes matches and hands each room its members' messages.
/// It knows no sockets and no clock; times are seconds on any steady clock of the caller's.
class RoomHub {
public:
    explicit RoomHub(Transport& peerTransport, HubSettings hubSettings = {});
    RoomHub(const RoomHub&) = delete;
    RoomHub& operator=(const RoomHub&) = delete;

    /// Handles whatever has arrived, and lets go of some of the peers that have gone.
    void Receive(double time);
    /// Drops overdue peers and sends each of the others what has gathered for it.
    void Tick(double time);

    std::size_t PeerCount() const { return peers.size(); }
    /// Whether requests are left to be read, or peers that have gone to be let go of, in the turns that follow.
    bool HasMoreToDo() const { return !gone.empty() || !waiting.empty(); }
    std::size_t RoomCount() const { return rooms.size(); }

private:
    void Admit(PeerId id);
    /// Charges the peer for the packet, and reads it now, or after what it asked before once that has been read.
    void Arrive(HubPeer& peer, ByteSpan packet);
    /// Reads requests until they have cost the peer its share of the turn. Returns the bytes read; nothing when the
    /// peer has been dropped.
    std::optional<std::size_t> Read(HubPeer& peer, ByteSpan packet);
    /// Reads on in what the peer asked in earlier turns, as far as its share of this one goes. False when the peer
    /// has been dropped.
    bool ReadOn(HubPeer& peer);
    Refusal Dispatch(HubPeer& peer, Wire::Request request);

    Refusal Handle(HubPeer& peer, Wire::Hello hello);
    Refusal Handle(HubPeer& peer, Wire::Ping ping);
    Refusal Handle(HubPeer& peer, Wire::JoinLobby request);
    Refusal Handle(HubPeer& peer, Wire::CreateRoom request);
    Refusal Handle(HubPeer& peer, Wire::JoinRoom request);
    Refusal Handle(HubPeer& peer, Wire::JoinRandomRoom request);
    Refusal Handle(HubPeer& peer, Wire::LeaveRoom request);
    Refusal Handle(HubPeer& peer, Wire::ClaimMaster claim);
    Refusal Handle(HubPeer& peer, Wire::Kick kick);
    Refusal Handle(HubPeer& peer, Wire::PlayerUpdate update);
    /// Every other request is the business of the peer's room.
    template <class Request>
    Refusal Handle(HubPeer& peer, Request request);

    /// Charges the asker for the rooms that it looked at.
    HubRoom* FindRoom(HubPeer& asker, std::string_view name);
    /// Charges the asker for the rooms that it looked at.
    Bytes RoomListFor(HubPeer& asker) const;
    void SendRoomLists();
    void Enter(HubPeer& peer, HubRoom& room);
    void Leave(HubPeer& peer);
    void SetStage(HubPeer& peer, HubPeer::Stage stage) const;
    std::optional<std::string_view> MissedDeadline(const HubPeer& peer) const;
    void Drop(HubPeer& peer, std::string_view reason);

    /// Letting go of a peer frees all that it kept in its room, which takes time in proportion to its share: a crowd
    /// that leaves together is let go of a few at a time, so that those who stay are answered meanwhile.
    static constexpr std::size_t GonePerReceive = 32;
    /// A peer that has this much waiting to be read asks faster than it can be answered.
    static constexpr std::size_t MaxUnreadBytes = 256 * 1024;

    Transport& transport;
    const HubSettings settings;
    std::unordered_map<PeerId, HubPeer> peers;
    std::deque<PeerId> gone;     ///< Peers that the transport has lost, oldest first, who are still in their rooms.
    std::deque<PeerId> waiting;  ///< Peers with requests left to read, in the order in which they are read on.
    std::uint64_t turn = 0;
    std::list<HubRoom> rooms;  ///< Oldest first, which is the order in which they are filled.
    double now = 0;
    double nextRoomLists = 0;
};

}  // namespace Net
