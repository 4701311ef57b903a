// How long the hub takes to let go of a full room whose peers all go at once, each holding as much buffered for the
// room as its share lets it keep, against the same room going with nothing held. Every player on the server waits for
// those turns.

#include "bench/Bench.h"
#include "engine/core/Log.h"
#include "net/rooms/hub/LocalHub.h"

namespace {

using namespace Net;

constexpr int Runs = 5;
constexpr double TurnSeconds = 1.0 / 30;
constexpr int PlacedView = 1;

class FullRoom {
public:
    explicit FullRoom(bool hoarding) {
        for (int i = 0; i < Wire::MaxRoomPlayers; ++i) {
            Peer& peer = peers.emplace_back(hub.Dial());
            peer.Send(Wire::Hello{.gameVersion = "1"});
            peer.Send(i == 0 ? Wire::Request(Wire::CreateRoom{{.name = "room", .maxPlayers = Wire::MaxRoomPlayers}})
                             : Wire::Request(Wire::JoinRoom{"room"}));
            for (int turn = 0; turn < 3; ++turn) Turn();
        }
        if (hoarding) {
            for (Peer& peer : peers) Fill(peer);
        }
    }

    /// Drops every peer at once. The time of the turns until the hub holds nothing, in milliseconds.
    double Leave() {
        peers.clear();
        return Bench::Milliseconds([&] {
            while (hub.Hub().PeerCount() + hub.Hub().RoomCount() > 0) Turn();
        });
    }

private:
    struct Peer {
        void Send(const Wire::Request& request) {
            transport->Send(hubId, Wire::EncodeRequest(request), Delivery::Reliable);
        }

        std::unique_ptr<Transport> transport;
        PeerId hubId = transport->Receive().at(0).peer;
    };

    void Turn() { hub.Update(now += TurnSeconds); }

    /// The smallest buffered calls, until the hub refuses one.
    void Fill(Peer& peer) {
        Engine::Log::ClearCaptured();
        while (Engine::Log::Captured().empty()) {
            for (int call = 0; call < 50; ++call)
                peer.Send(Wire::Call{.route = Wire::Route::OthersBuffered, .viewId = PlacedView});
            Turn();
        }
    }

    double now = 200.0 * 24 * 3600;
    LocalHub hub{{.region = "eu"}};
    std::vector<Peer> peers;
};

double MedianLeave(bool hoarding) {
    std::vector<double> samples;
    for (int run = 0; run < Runs; ++run) samples.push_back(FullRoom(hoarding).Leave());
    return Bench::Percentile(samples, 0.5);
}

void Run() {
    // The refusals of the hoarders' last calls are expected.
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    const double floor = MedianLeave(false);
    const double hoarders = MedianLeave(true);
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    Bench::Report("leave_floor_ms", floor, "ms");
    Bench::Report("leave_ms", hoarders, "ms");
}

const Bench::Register leave{"leave", Run};

}  // namespace
