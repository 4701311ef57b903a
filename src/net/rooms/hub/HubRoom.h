#pragma once

#include "net/rooms/hub/HubPeer.h"
#include "net/rooms/hub/RoomHistory.h"
#include "net/rooms/wire/Protocol.h"

namespace Net {

class RoomFilter;

/// One room on the hub. It checks who may do what, and relays; it never simulates.
class HubRoom {
public:
    HubRoom(RoomOptions roomOptions, std::string version, double hubTime, const HubSettings& hubSettings);

    const std::string& Name() const { return options.name; }
    const std::string& GameVersion() const { return gameVersion; }
    bool IsEmpty() const { return members.empty(); }
    bool IsListedIn(std::string_view version, std::string_view lobby) const;
    /// Adds the filter's comparisons to `comparisons`.
    bool Matches(const RoomFilter& filter, int maxPlayers, std::size_t& comparisons) const;
    RoomInfo Info() const;
    /// Nothing when a player can join.
    std::optional<JoinError> JoinObstacle() const;

    /// Returns the bytes that the newcomer is sent to catch up.
    std::size_t Add(HubPeer& peer, double now);
    void Remove(HubPeer& peer);
    HubPeer* FindMember(int playerId) const;
    bool IsMaster(const HubPeer& peer) const { return peer.player.id == masterId; }
    void TellOthers(const HubPeer& sender, ByteSpan message, Delivery delivery = Delivery::Reliable);

    /// Granted only when the master's game has shown no sign of playing for a while, with the claimant there to see
    /// it, and to the first to have come of those whose games still play: a live master is not to be pushed aside,
    /// and a lost one is replaced by a player of its match before any newcomer.
    Refusal Handle(HubPeer& sender, Wire::ClaimMaster claim, double now);
    /// A master may close the connection of a member who came after it, and of the master whose place it claimed;
    /// nobody else, so that no newcomer sends away those who were there before it.
    bool MaySendAway(const HubPeer& master, const HubPeer& member) const;
    Refusal Handle(HubPeer& sender, Wire::HandOver handOver);
    Refusal Handle(HubPeer& sender, Wire::RoomUpdate update);
    Refusal Handle(HubPeer& sender, Wire::Call call);
    Refusal Handle(HubPeer& sender, Spawn spawn);
    Refusal Handle(HubPeer& sender, Wire::Despawn despawn);
    Refusal Handle(HubPeer& sender, Wire::State state);

private:
    /// Nothing when the object does not exist. The hub does not know the scene, so any placed id exists until removed.
    std::optional<int> OwnerOf(int viewId) const;
    /// Ids rise from 1; once the wire's last one is given, the lowest that neither a member nor an object holds.
    std::optional<int> FreePlayerId() const;
    void MakeMaster(HubPeer& member);
    bool HasFallenSilent(const HubPeer& member, double now) const;
    Room Snapshot() const;
    void RefreshListedProperties();

    const HubSettings& settings;
    RoomOptions options;
    std::string gameVersion;
    double clockOrigin;
    Properties listedProperties;
    std::vector<HubPeer*> members;  ///< By rising player id.
    int lastPlayerId = NoPlayer;
    std::uint64_t entries = 0;
    int masterId = NoPlayer;
    RoomHistory history;
};

/// Applies a batch, unless the result would be more than a room or player may hold.
bool ApplyWithinLimits(Properties& properties, const Properties& changes, const HubSettings& settings);

}  // namespace Net
