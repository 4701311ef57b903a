/*
 * Measures what relaying costs the server in processor time and memory, and how completely and
 * quickly states arrive. Measure drives both runs: it lets Crowd stream to warm up, signals the
 * child for its usage, streams again and asks once more. The child answers on its stderr, first
 * with its port and then with a usage line for each request. Crowd's constructor returns only when
 * all players are in, and each Stream clears the counters, so the figures read afterwards cover
 * the last stream alone.
 */
#include <enet/enet.h>
#include <fmt/format.h>

#include <ctime>
#include <sstream>
#include <thread>

#include "bench/Bench.h"
#include "net/rooms/hub/RoomServer.h"
#include "tests/support/ChildProcess.h"

// A server process relays tank states on loopback while this process plays all the players. Then the same traffic
// goes through a bare ENet loop, which is the floor under the server's cost.
namespace {

using namespace Net;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Rooms = 100;
constexpr int Seats = 20;
// ServeBare holds all of them in a single ENet host, which takes at most 4095 peers.
constexpr int Players = Rooms * Seats;
constexpr auto StateInterval = std::chrono::microseconds(1s) / 15;
constexpr auto WarmUpTime = 2s;
constexpr auto MeasuredTime = 8s;
constexpr auto JoinPatience = 60s;
// ENet counts only the datagrams' contents, so 20 bytes of IPv4 header and 8 of UDP are added for
// each.
constexpr int UdpAndIpHeaderBytes = 28;
// Channel 0 carries the reliable messages. Both ends open two channels, so this must stay below 2.
constexpr int StateChannel = 1;

using Host = std::unique_ptr<ENetHost, decltype([](ENetHost* host) { enet_host_destroy(host); })>;

// Port 0 lets the system choose a free one, which ENet then stores in the host's address.
ENetAddress Loopback(int port) {
    return {ENET_HOST_TO_NET_32(0x7f000001), static_cast<enet_uint16>(port)};
}

void Send(ENetPeer* peer, const Bytes& bytes, int channel) {
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), channel == StateChannel ? 0 : ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once it is queued. When the send fails, for instance because the
    // peer is not connected, it must be freed here.
    if (enet_peer_send(peer, channel, packet) != 0) enet_packet_destroy(packet);
}

/// One service call, and all the events that it yields.
template <class Handler>
void Service(ENetHost* host, Handler handle) {
    ENetEvent event;
    for (int result = enet_host_service(host, &event, 0); result > 0; result = enet_host_check_events(host, &event)) {
        // The packet is freed right after the handler returns, so a handler must copy what it
        // wants to keep.
        handle(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
}

volatile std::sig_atomic_t usageWanted = 0;

void AnnouncePort(int port) {
    // Installed before the port is printed: the parent signals only after reading the port, and
    // SIGUSR1 without a handler would end the process.
    std::signal(SIGUSR1, [](int) { usageWanted = 1; });
    fmt::print(stderr, "port {}\n", port);
}

/// In the server's loop, which goes on until the process is killed.
bool ReportUsageIfWanted() {
    if (usageWanted)
        fmt::print(stderr, "usage {} {}\n", 1000.0 * std::clock() / CLOCKS_PER_SEC, Bench::ResidentMegabytes());
    usageWanted = 0;
    // This serves as the stop condition of both server loops, so false keeps them going.
    return false;
}

void ServeRooms() {
    // All the players come from the one loopback address, so the limit for an address has to admit
    // every one of them.
    RoomServer server({.address = "127.0.0.1", .maxPeersPerAddress = Players}, {.logsEvents = false});
    AnnouncePort(server.Port());
    server.Run(ReportUsageIfWanted);
}

/// Reads nothing: each tick, every player gets all the bytes that its room sent. Players name their room as they
/// connect.
void ServeBare() {
    const ENetAddress address = Loopback(0);
    const Host host(enet_host_create(&address, Players, 2, 0, 0));
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    AnnouncePort(host->address.port);
    // Indexed like the host's peers. A slot that never connected stays at room 0, and sending to
    // it merely fails.
    std::vector<enet_uint32> roomOf(Players);
    std::vector<Bytes> gathered(Rooms);
    const auto handle = [&](const ENetEvent& event) {
        enet_uint32& room = roomOf[event.peer->incomingPeerID];
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The number that Crowd passed to enet_host_connect arrives here as the event's data.
            room = event.data % Rooms;
            // With a deceleration of 0, ENet never starts to drop unreliable packets when round
            // trips grow longer.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            gathered[room].insert(gathered[room].end(), event.packet->data,
                                  event.packet->data + event.packet->dataLength);
        }
    };
    for (auto nextTick = Clock::now(); !ReportUsageIfWanted();) {
        // ENet takes in at most this many datagrams in one service call. A full count means that
        // more may be waiting, so the loop goes round again without sleeping.
        constexpr enet_uint32 datagramsPerService = 256;
        host->totalReceivedPackets = 0;
        Service(host.get(), handle);
        if (Clock::now() >= nextTick) {
            // A tick that comes late by more than an interval moves the schedule on, rather than
            // being followed by a burst of ticks to catch up.
            nextTick = std::max(nextTick + RoomServer::TickInterval, Clock::now());
            for (int i = 0; i < Players; ++i) {
                if (!gathered[roomOf[i]].empty()) Send(&host->peers[i], gathered[roomOf[i]], StateChannel);
            }
            for (Bytes& bytes : gathered) bytes.clear();
            enet_host_flush(host.get());
        } else if (host->totalReceivedPackets < datagramsPerService) {
            std::this_thread::sleep_until(std::min(Clock::now() + RoomServer::GatherInterval, nextTick));
        }
    }
}

/// All the players. Those of one room share a socket, and only the first reads the states that it gets.
class Crowd {
public:
    Crowd(int port, bool joinsRooms) : server(Loopback(port)), speaksToHub(joinsRooms), players(Players) {
        for (int room = 0; room < Rooms; ++room) hosts.emplace_back(enet_host_create(nullptr, Seats, 2, 0, 0));
        // Seat by seat, so that each room exists before anybody tries to join it.
        for (int seat = 0; seat < Seats; ++seat) {
            // ENet gives a new connection the first free peer slot, so the order of connecting
            // makes incomingPeerID the seat number that Handle and SendState rely on.
            for (int room = 0; room < Rooms; ++room) enet_host_connect(hosts[room].get(), &server, 2, room);
            for (const auto deadline = Clock::now() + JoinPatience; playing < (seat + 1) * Rooms; Poll()) {
                if (Clock::now() > deadline) throw std::runtime_error("the players could not all join");
            }
        }
    }

    void Stream(Clock::duration duration) {
        delays.clear();
        statesSent = 0;
        for (const Host& host : hosts) host->totalReceivedData = host->totalReceivedPackets = 0;
        // The players' beats are spread evenly over the interval, and over the rooms.
        const auto start = Clock::now();
        for (; Clock::now() < start + duration; Poll()) {
            // The number due follows from the elapsed time, so a slow poll is made up for by
            // sending more at once. After 1 ms, 1000 µs * 2000 / 66,666 µs makes 30 states due.
            for (; statesSent < (Clock::now() - start) * Players / StateInterval; ++statesSent) {
                // State 205 goes to room 5, seat 2. After 2000 states every player has sent one.
                SendState(statesSent % Rooms, statesSent / Rooms % Seats);
            }
        }
    }

    double ReceivedBytes() const {
        double bytes = 0;
        for (const Host& host : hosts)
            bytes += host->totalReceivedData + UdpAndIpHeaderBytes * host->totalReceivedPackets;
        return bytes;
    }

    // Counts up when the hub confirms a join, or on connecting to the bare server, and down on
    // each disconnect.
    int playing = 0;
    std::int64_t statesSent = 0;
    std::vector<double> delays;  ///< Milliseconds, one for each state that a first seat got.

private:
    struct Seat {
        int viewId = ViewIdsPerBlock;
        Clock::time_point nextPing;
    };

    // Counted from the crowd's own start to keep the numbers small: up to 131 seconds, a float
    // still tells steps of 1/128 ms apart.
    float Milliseconds() const { return std::chrono::duration<float, std::milli>(Clock::now() - origin).count(); }

    void SendState(int room, int seat) {
        Seat& player = players[room * Seats + seat];
        // The first value is the time of sending. Read subtracts it on arrival, by the same clock
        // in the same process. The delay includes the wait for the next Poll.
        Bytes packet = Wire::EncodeRequest(
            Wire::State{player.viewId, Pack(Milliseconds(), 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, false, 9.f, 10.f)});
        Send(&hosts[room]->peers[seat], packet, StateChannel);
        if (Clock::now() < player.nextPing) return;
        player.nextPing = Clock::now() + 1s;
        Send(&hosts[room]->peers[seat], Wire::EncodeRequest(Wire::Ping{}), StateChannel);
    }

    void Poll() {
        std::this_thread::sleep_for(1ms);
        for (int room = 0; room < Rooms; ++room) {
            Service(hosts[room].get(), [&](const ENetEvent& event) { Handle(room, event); });
        }
    }

    void Handle(int room, const ENetEvent& event) {
        const int seat = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            --playing;
        } else if (event.type == ENET_EVENT_TYPE_CONNECT && !speaksToHub) {
            ++playing;
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            const std::string name = std::to_string(room);
            // Hello must arrive before the room request, and the reliable channel keeps that
            // order.
            Send(event.peer, Wire::EncodeRequest(Wire::Hello{}), 0);
            Send(event.peer,
                 seat == 0 ? Wire::EncodeRequest(Wire::CreateRoom{{.name = name, .maxPlayers = Seats}})
                           : Wire::EncodeRequest(Wire::JoinRoom{name}),
                 0);
        } else if (speaksToHub && (seat == 0 || event.channelID != StateChannel)) {
            Wire::DecodeEvents({event.packet->data, event.packet->dataLength}, [&](std::optional<Wire::Event> message) {
                Read(players[room * Seats + seat], event.peer, message.value());
                return true;
            });
        }
    }

    void Read(Seat& player, ENetPeer* peer, const Wire::Event& message) {
        if (const auto* state = std::get_if<Wire::State>(&message)) {
            delays.push_back(Milliseconds() - state->values.at(0).Or(0.f));
        } else if (const auto* joined = std::get_if<Wire::Joined>(&message)) {
            player.viewId = joined->playerId * ViewIdsPerBlock;
            Send(peer, Wire::EncodeRequest(Spawn{player.viewId, joined->playerId, "Tanks/Bulwark/PlayerBulwark"}), 0);
            ++playing;
        }
    }

    const Clock::time_point origin = Clock::now();
    ENetAddress server;
    bool speaksToHub;
    std::vector<Host> hosts;
    std::vector<Seat> players;
};

struct Usage {
    double cpuMs = 0;
    double residentMb = 0;
};

/// The server's processor time for each second of streaming, and its size at the end.
Usage Measure(const ChildProcess& server, Crowd& crowd) {
    const auto ask = [&] {
        server.Signal(SIGUSR1);
        Usage usage;
        std::istringstream(server.ReadAfter("usage ")) >> usage.cpuMs >> usage.residentMb;
        return usage;
    };
    crowd.Stream(WarmUpTime);
    const Usage before = ask();
    crowd.Stream(MeasuredTime);
    const Usage after = ask();
    // Processor time is a running total, so the warm-up is subtracted: 500 ms before and 2500 ms
    // after make 250 ms for each second.
    return {(after.cpuMs - before.cpuMs) / MeasuredTime.count(), after.residentMb};
}

void MeasureRooms() {
    const ChildProcess server(ServeRooms);
    Crowd crowd(std::stoi(server.ReadAfter("port ")), true);
    const Usage usage = Measure(server, crowd);
    // Each state should reach its room's first seat once, unless that seat sent it. So of about
    // 240,000 states sent in 8 seconds, 19 in 20, or 228,000, are due.
    const double statesDue = static_cast<double>(crowd.statesSent) * (Seats - 1) / Seats;
    Bench::Report("relay_players", crowd.playing, "players");
    Bench::Report("relay_delivered", 100 * crowd.delays.size() / statesDue, "%");
    Bench::Report("relay_delay_ms_p99", Bench::Percentile(crowd.delays, 0.99), "ms");
    Bench::Report("relay_rss_mb", usage.residentMb, "MB");
    Bench::Report("relay_kb_per_player", crowd.ReceivedBytes() / 1000 / Players / MeasuredTime.count(), "kB/s");
    Bench::Report("relay_cpu_ms", usage.cpuMs, "ms/s");
}

void MeasureFloor() {
    const ChildProcess server(ServeBare);
    Crowd crowd(std::stoi(server.ReadAfter("port ")), false);
    Bench::Report("relay_floor_cpu_ms", Measure(server, crowd).cpuMs, "ms/s");
}

void Run() {
    enet_initialize();
    MeasureRooms();
    MeasureFloor();
}

const Bench::Register relay{"relay", Run};

}  // namespace
