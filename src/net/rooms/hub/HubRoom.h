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
    std::size_t Add(HubPeer& peer);
    void Remove(HubPeer& peer);
    HubPeer* FindMember(int playerId) const;
    bool IsMaster(const HubPeer& peer) const { return peer.player.id == masterId; }
    void TellOthers(const HubPeer& sender, ByteSpan message, Delivery delivery = Delivery::Reliable);

    /// Granted only when the master has fallen silent: a master that still speaks is not to be pushed aside.
    Refusal Handle(HubPeer& sender, Wire::ClaimMaster claim, double now);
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
    Room Snapshot() const;
    void RefreshListedProperties();

    const HubSettings& settings;
    RoomOptions options;
    std::string gameVersion;
    double clockOrigin;
    Properties listedProperties;
    std::vector<HubPeer*> members;  ///< By rising player id.
    int lastPlayerId = NoPlayer;
    int masterId = NoPlayer;
    RoomHistory history;
};

/// Applies a batch, unless the result would be more than a room or player may hold.
bool ApplyWithinLimits(Properties& properties, const Properties& changes, const HubSettings& settings);

}  // namespace Net
