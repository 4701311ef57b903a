#pragma once

#include <enet/enet.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/hostile/Hostile.h"
#include "net/rooms/wire/Protocol.h"

// Clients of the rooms, ours to make as hostile as we like.
namespace Bench::Hostile {

struct DestroyHost {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using Host = std::unique_ptr<ENetHost, DestroyHost>;

/// Connections from one loopback address, 127.0.0.N, served together.
class Crowd {
public:
    struct Member {
        ENetPeer* link = nullptr;
        bool connected = false;
        bool welcomed = false;
        bool gone = false;
        bool joined = false;
        bool refused = false;
        int playerId = Net::NoPlayer;
        int masterId = Net::NoPlayer;
        int joins = 0;
        int leaves = 0;
        std::size_t receivedBytes = 0;
    };

    Crowd(int address, int size);

    /// Knocks, and says hello once let in; false when some were not let in in time.
    bool Connect(int port, Clock::duration patience = std::chrono::seconds{10});
    /// Knocks, and leaves the rest to `Service`.
    void Knock(int port);

    void Send(int member, const std::vector<Net::Wire::Request>& requests, bool reliable = true);
    void Send(int member, const Net::Wire::Request& request, bool reliable = true);
    void SendAll(const std::function<std::vector<Net::Wire::Request>(int)>& requests);

    void Pump(Clock::duration duration);
    bool PumpUntil(const std::function<bool()>& done, Clock::duration patience);
    /// Answers whatever has arrived, without waiting.
    void Service();

    /// Each member that has a request sends it and waits for its own answer; true when all of them got in.
    bool JoinAll(const std::function<std::optional<Net::Wire::Request>(int)>& request,
                 Clock::duration patience = std::chrono::seconds{10});
    void LeaveAll(Clock::duration patience = std::chrono::seconds{5});
    /// A member that the server has dropped, and whose notice of it was lost in the flood, gives up soon.
    void Disconnect();

    bool HasLeft() const;
    int Count(bool Member::*flag) const;
    int Size() const { return static_cast<int>(members.size()); }
    Member& At(int member) { return members[static_cast<std::size_t>(member)]; }

    std::function<void(int, const Net::Wire::Event&)> onEvent;
    /// What its members say hello with: the bystander's version, or that of a real game whose room they would join.
    std::string gameVersion = "hostile";

private:
    void Handle(const ENetEvent& event);
    void Read(int index, Member& member, const Net::Wire::Event& message);

    Host host;
    std::vector<Member> members;
};

/// All at once, as a crowd of crowds would.
void LeaveTogether(std::vector<std::unique_ptr<Crowd>>& crowds, Clock::duration patience = std::chrono::seconds{10});

/// The first from `first` on makes the room, and then the others of its `seats` come in.
void JoinAsOneRoom(Crowd& crowd, int first, const std::string& name, int seats);
/// Likewise, a room made with those options, which may have more seats than the crowd fills.
void JoinAsOneRoom(Crowd& crowd, int first, const Net::RoomOptions& options, int seats);

/// Calls that the hub keeps for late joiners, on a view of the scene. Tiny ones, or ones as big as a player may keep.
std::vector<Net::Wire::Request> BufferedCalls(int count, bool fat);

}  // namespace Bench::Hostile
