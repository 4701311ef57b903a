#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <thread>
#include <vector>

#include "net/rooms/hub/RoomHub.h"
#include "net/rooms/transport/EnetTransport.h"
#include "tests/net/rooms/TestPlayer.h"
#include "tests/support/HandshakeLoss.h"

namespace Net {
namespace {

using namespace std::chrono_literals;

// Far more than the server hands the library at once for one peer: the rest waits, and must still arrive whole and in
// order, with states passing it on their own channel.
TEST(EnetTransport, ABacklogOfReliablePacketsArrivesWholeAndInOrder) {
    constexpr int Packets = 200;
    constexpr std::size_t PacketBytes = 10'000;
    EnetTransport server(ListenSettings{.address = "127.0.0.1"});
    EnetTransport client("127.0.0.1", server.Port());
    PeerId peer = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         peer == 0 && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        client.Receive();
        for (const TransportEvent& event : server.Receive()) peer = event.peer;
    }
    ASSERT_NE(peer, 0u);

    for (int i = 0; i < Packets; ++i) {
        Bytes packet(PacketBytes, static_cast<std::uint8_t>(i));
        server.Send(peer, packet, Delivery::Reliable);
        server.Send(peer, Bytes{0xff}, Delivery::Sequenced);
    }
    server.Flush();
    std::vector<int> order;
    int states = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         std::ssize(order) < Packets && std::chrono::steady_clock::now() < deadline;) {
        for (const TransportEvent& event : client.Receive()) {
            if (event.kind != TransportEvent::Kind::Packet) continue;
            if (event.packet.size() == PacketBytes)
                order.push_back(event.packet.front());
            else
                ++states;
        }
        server.Receive();
        server.Flush();
        std::this_thread::sleep_for(1ms);
    }
    std::vector<int> expected(Packets);
    for (int i = 0; i < Packets; ++i) expected[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(order, expected);
    EXPECT_GT(states, 0);
}

// Each slow reader stays within what one peer may have waiting, but together they would hold far more than the server
// keeps for all: those furthest behind go, and a peer that keeps up stays.
TEST(EnetTransport, SlowReadersAreDroppedOnceAllTogetherHaveTooMuchToTake) {
    constexpr int SlowReaders = 42;
    constexpr int PacketsEach = 56;
    const Bytes packet(60'000, 7);
    EnetTransport server(ListenSettings{.address = "127.0.0.1", .maxPeersPerAddress = 64});
    std::vector<std::unique_ptr<EnetTransport>> clients;
    std::vector<PeerId> peers;
    for (int i = 0; i <= SlowReaders; ++i)
        clients.push_back(std::make_unique<EnetTransport>("127.0.0.1", server.Port()));
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         std::ssize(peers) < std::ssize(clients) && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        for (auto& client : clients) client->Receive();
        for (const TransportEvent& event : server.Receive()) peers.push_back(event.peer);
    }
    ASSERT_EQ(peers.size(), clients.size());
    const PeerId reader = peers.back();
    peers.pop_back();

    // From here on only the reader reads.
    for (int round = 0; round <= PacketsEach; ++round) {
        for (const PeerId peer : peers) server.Send(peer, packet, Delivery::Reliable);
    }
    server.Send(reader, Bytes{1, 2, 3}, Delivery::Reliable);
    int dropped = 0;
    bool readerHeard = false;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         !readerHeard && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        for (const TransportEvent& event : server.Receive()) {
            dropped += event.kind == TransportEvent::Kind::Disconnected && event.peer != reader;
            EXPECT_FALSE(event.kind == TransportEvent::Kind::Disconnected && event.peer == reader);
        }
        server.Flush();
        for (const TransportEvent& event : clients.back()->Receive())
            readerHeard |= event.kind == TransportEvent::Kind::Packet && event.packet == Bytes{1, 2, 3};
    }
    EXPECT_TRUE(readerHeard);
    // What is left once they have gone is within what the server keeps for all.
    EXPECT_GE(dropped, SlowReaders - 128 * 1024 * 1024 / (PacketsEach * static_cast<int>(packet.size())));
}

// A flood from one address is more than one Receive hands on: a peer at another address that sends little is heard in
// that same Receive all the same, and what the flood sent beyond the bound is dropped rather than left waiting.
TEST(EnetTransport, APeerThatSendsLittleIsHeardThroughAFloodFromAnotherAddress) {
    constexpr int Datagrams = 600;
    constexpr std::size_t DatagramBytes = 1000;
    std::size_t mostBuffered = 0;
    std::ifstream("/proc/sys/net/core/rmem_max") >> mostBuffered;
    if (mostBuffered < 1024 * 1024) GTEST_SKIP() << "this system's sockets cannot hold the whole flood";

    EnetTransport server(ListenSettings{.address = "127.0.0.1"});
    EnetTransport light("127.0.0.1", server.Port());
    const ENetAddress floodAddress{htonl(0x7f000002), 0};
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> flood(enet_host_create(&floodAddress, 1, 2, 0, 0),
                                                                        &enet_host_destroy);
    ASSERT_TRUE(flood);
    const ENetAddress serverAddress{htonl(0x7f000001), server.Port()};
    ENetPeer* floodPeer = enet_host_connect(flood.get(), &serverAddress, 2, 0);
    PeerId lightPeer = 0;
    int connected = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         (connected < 2 || lightPeer == 0 || floodPeer->state != ENET_PEER_STATE_CONNECTED) &&
         std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(1ms)) {
        for (const TransportEvent& event : light.Receive()) lightPeer = event.peer;
        ENetEvent event;
        while (enet_host_service(flood.get(), &event, 0) > 0) {
        }
        for (const TransportEvent& event : server.Receive()) connected += event.kind == TransportEvent::Kind::Connected;
    }
    ASSERT_EQ(connected, 2);

    const Bytes filler(DatagramBytes, 1);
    for (int i = 0; i < Datagrams; ++i)
        enet_peer_send(floodPeer, 1, enet_packet_create(filler.data(), filler.size(), 0));
    enet_host_flush(flood.get());
    light.Send(lightPeer, Bytes{9, 9, 9}, Delivery::Sequenced);
    light.Flush();

    bool heard = false;
    std::size_t flooded = 0;
    for (const TransportEvent& event : server.Receive()) {
        heard |= event.packet == Bytes{9, 9, 9};
        if (event.packet.size() == DatagramBytes) flooded += DatagramBytes;
    }
    EXPECT_TRUE(heard);
    EXPECT_LE(flooded, 256 * 1024u);
    EXPECT_GT(flooded, 0u);
    // Nothing of the flood was kept for later.
    std::size_t later = 0;
    for (const TransportEvent& event : server.Receive()) later += event.packet.size();
    EXPECT_EQ(later, 0u);
}

// A client that answers the server's handshake only after it has been forgotten has had the server's answer, and takes
// itself for connected: it must hear that it is not, rather than say hello into silence until it times out.
TEST(EnetTransport, AClientWhoseHandshakeIsForgottenIsToldSo) {
    EnetTransport server(ListenSettings{.address = "127.0.0.1"});
    const ENetAddress clientAddress{htonl(0x7f000003), 0};
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> client(enet_host_create(&clientAddress, 1, 2, 0, 0),
                                                                         &enet_host_destroy);
    ASSERT_TRUE(client);
    const ENetAddress serverAddress{htonl(0x7f000001), server.Port()};
    enet_host_connect(client.get(), &serverAddress, 2, 0);
    enet_host_flush(client.get());

    // The client reads nothing for longer than the server waits for its answer.
    bool admitted = false;
    for (const auto forgotten = std::chrono::steady_clock::now() + 3500ms; std::chrono::steady_clock::now() < forgotten;
         std::this_thread::sleep_for(1ms)) {
        for (const TransportEvent& event : server.Receive()) admitted |= event.kind == TransportEvent::Kind::Connected;
    }
    bool told = false;
    for (const auto deadline = std::chrono::steady_clock::now() + 2s;
         !told && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms)) {
        ENetEvent event;
        while (enet_host_service(client.get(), &event, 0) > 0) told |= event.type == ENET_EVENT_TYPE_DISCONNECT;
        server.Receive();
    }
    EXPECT_FALSE(admitted);
    EXPECT_TRUE(told);
}

// The server's side of the handshake then ends only when the server asks again, while the client, which believes
// itself connected, says hello and pings at once: the library refuses that Hello, and a ping comes before it is sent
// again.
TEST(EnetTransport, AHurriedClientWhoseHandshakeEndedLateIsWelcomed) {
    EnetTransport transport(ListenSettings{.address = "127.0.0.1"});
    RoomHub hub(transport);
    HandshakeLoss line(transport.Port());
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> client(enet_host_create(nullptr, 1, 2, 0, 0),
                                                                         &enet_host_destroy);
    ASSERT_TRUE(client);
    const ENetAddress lineAddress{htonl(INADDR_LOOPBACK), line.port};
    ENetPeer* server = enet_host_connect(client.get(), &lineAddress, 2, 0);
    const auto send = [&](const Wire::Request& request, std::uint8_t channel, enet_uint32 flags) {
        const Bytes bytes = Wire::EncodeRequest(request);
        enet_peer_send(server, channel, enet_packet_create(bytes.data(), bytes.size(), flags));
    };

    bool connected = false;
    bool answered = false;
    bool dropped = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto nextPing = start; !answered && !dropped && std::chrono::steady_clock::now() < start + 5s;
         std::this_thread::sleep_for(1ms)) {
        line.Pass();
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        hub.Receive(now);
        hub.Tick(now);
        ENetEvent event;
        while (enet_host_service(client.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
                send(Wire::Hello{.gameVersion = "1"}, 0, ENET_PACKET_FLAG_RELIABLE);
            }
            answered |= event.type == ENET_EVENT_TYPE_RECEIVE;
            dropped |= event.type == ENET_EVENT_TYPE_DISCONNECT;
            if (event.packet) enet_packet_destroy(event.packet);
        }
        if (connected && std::chrono::steady_clock::now() >= nextPing) {
            nextPing += 10ms;
            send(Wire::Ping{}, 1, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
            enet_host_flush(client.get());
        }
    }
    EXPECT_TRUE(line.lost);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(answered);
}

/// Raw connections from 127.0.0.`address`, which write down how each of them went.
class Knocker {
public:
    Knocker(int address, int most) {
        const ENetAddress bound{htonl(0x7f000000u | static_cast<std::uint32_t>(address)), 0};
        host.reset(enet_host_create(&bound, static_cast<std::size_t>(most), 2, 0, 0));
        if (!host) throw std::runtime_error("cannot bind a knocker");
    }

    ENetPeer* Knock(std::uint16_t port) {
        const ENetAddress server{htonl(INADDR_LOOPBACK), port};
        ENetPeer* peer = enet_host_connect(host.get(), &server, 2, 0);
        enet_host_flush(host.get());
        // The library reuses the peers of connections that have ended.
        connected.erase(peer);
        endings.erase(peer);
        return peer;
    }

    void Service() {
        ENetEvent event;
        while (enet_host_service(host.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) connected.insert(event.peer);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) endings[event.peer] = static_cast<Ending>(event.data);
            if (event.packet) enet_packet_destroy(event.packet);
        }
    }

    bool IsIn(ENetPeer* peer) const { return connected.contains(peer) && !endings.contains(peer); }

    std::set<ENetPeer*> connected;
    std::map<ENetPeer*, Ending> endings;

private:
    std::unique_ptr<ENetHost, decltype([](ENetHost* open) { enet_host_destroy(open); })> host;
};

/// A server on 127.0.0.1 that holds `maxPeers` connections, and what it has said of them.
struct FullServer {
    explicit FullServer(int maxPeers) : transport(ListenSettings{.address = "127.0.0.1", .maxPeers = maxPeers}) {}

    /// Serves the server and the knockers until `done`, for `patience` at most.
    bool Until(const std::function<bool()>& done, std::vector<Knocker*> knockers,
               std::chrono::milliseconds patience = 1s) {
        for (const auto deadline = std::chrono::steady_clock::now() + patience; !done();
             std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            for (Knocker* knocker : knockers) knocker->Service();
            for (const TransportEvent& event : transport.Receive()) {
                if (event.kind == TransportEvent::Kind::Connected) ++connected;
                if (event.kind == TransportEvent::Kind::Disconnected) ++disconnected;
            }
        }
        return true;
    }

    EnetTransport transport;
    int connected = 0;
    int disconnected = 0;
};

// One address is one party. A full server lets a newcomer from an address that holds fewer in, in place of the newest
// connection of the address that holds the most, as long as that holds more than one more; it tells any other
// newcomer at once that it is full, rather than leave it to knock in silence until a place comes free.
TEST(EnetTransport, AFullServerMakesRoomForAnotherPartyAndTellsTheRestItIsFull) {
    FullServer server(3);
    Knocker crowd(3, 4);
    Knocker other(4, 2);
    std::vector<ENetPeer*> crowded;
    for (int i = 0; i < 3; ++i) {
        crowded.push_back(crowd.Knock(server.transport.Port()));
        ASSERT_TRUE(server.Until([&] { return server.connected == i + 1; }, {&crowd, &other}));
    }

    ENetPeer* newcomer = other.Knock(server.transport.Port());
    EXPECT_TRUE(
        server.Until([&] { return other.IsIn(newcomer) && crowd.endings.contains(crowded.back()); }, {&crowd, &other}));
    EXPECT_EQ(crowd.endings[crowded.back()], Ending::ServerFull);
    EXPECT_TRUE(crowd.IsIn(crowded[0]) && crowd.IsIn(crowded[1]));
    EXPECT_EQ(server.connected, 4);
    EXPECT_EQ(server.disconnected, 1);

    // Two and one: neither address gives way to the other's next connection.
    for (Knocker* knocker : {&other, &crowd}) {
        ENetPeer* late = knocker->Knock(server.transport.Port());
        EXPECT_TRUE(server.Until([&] { return knocker->endings.contains(late); }, {&crowd, &other}));
        EXPECT_EQ(knocker->endings[late], Ending::ServerFull);
    }
    EXPECT_TRUE(crowd.IsIn(crowded[0]) && crowd.IsIn(crowded[1]) && other.IsIn(newcomer));
    EXPECT_EQ(server.connected, 4);
}

// Handshakes that are never finished, from addresses that hold nothing, take the spare slots of a full server: half of
// those slots are kept for telling newcomers that it is full, and the rest are let go of as any unfinished handshake
// is, with nobody having given way to them. So the spare slots cannot be held.
TEST(EnetTransport, TheSpareSlotsOfAFullServerCannotBeHeld) {
    FullServer server(2);
    Knocker crowd(3, 2);
    for (int i = 0; i < 2; ++i) crowd.Knock(server.transport.Port());
    ASSERT_TRUE(server.Until([&] { return server.connected == 2; }, {&crowd}));

    std::vector<std::unique_ptr<Knocker>> strangers;
    for (int address = 5; address < 9; ++address) {
        Knocker& stranger = *strangers.emplace_back(std::make_unique<Knocker>(address, 16));
        for (int i = 0; i < 16; ++i) stranger.Knock(server.transport.Port());
    }
    server.Until([] { return false; }, {&crowd}, 20ms);

    Knocker other(4, 2);
    ENetPeer* newcomer = other.Knock(server.transport.Port());
    EXPECT_TRUE(server.Until([&] { return other.endings.contains(newcomer); }, {&crowd, &other}));
    EXPECT_EQ(other.endings[newcomer], Ending::ServerFull);

    server.Until([] { return false; }, {&crowd, &other}, 3100ms);
    EXPECT_TRUE(crowd.endings.empty());
    ENetPeer* later = other.Knock(server.transport.Port());
    EXPECT_TRUE(server.Until([&] { return other.IsIn(later) && crowd.endings.size() == 1; }, {&crowd, &other}));
    EXPECT_EQ(server.connected, 3);
}

// What the game hears when the server is full, whatever the crowd in it: the attempt failed, and why.
TEST(EnetTransport, AClientOfAFullServerHearsAtOnceThatItIsFull) {
    EnetTransport transport(ListenSettings{.address = "127.0.0.1", .maxPeers = 2});
    RoomHub hub(transport);
    std::list<TestPlayer> players;
    const auto start = std::chrono::steady_clock::now();
    const auto until = [&](const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + 5s; !done(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            hub.Receive(now);
            hub.Tick(now);
            for (TestPlayer& player : players) player.Update(now);
        }
        return true;
    };
    const auto connect = [&] {
        TestPlayer& player =
            players.emplace_back([&] { return std::make_unique<EnetTransport>("127.0.0.1", transport.Port()); });
        player.client.Connect("1");
        return std::ref(player);
    };
    for (int i = 0; i < 2; ++i) {
        TestPlayer& player = connect();
        ASSERT_TRUE(until([&] { return player.client.IsReady(); }));
    }

    TestPlayer& late = connect();
    const auto knocked = std::chrono::steady_clock::now();
    ASSERT_TRUE(until([&] { return late.client.State() == ClientState::Disconnected; }));
    EXPECT_LT(std::chrono::steady_clock::now() - knocked, 1s);
    std::vector<std::string> heard = late.Heard();
    std::erase(heard, "connected");
    EXPECT_THAT(heard, testing::ElementsAre("unreachable: the server is full", "disconnected"));
    EXPECT_TRUE(
        std::ranges::all_of(players | std::views::take(2), [](TestPlayer& player) { return player.client.IsReady(); }));
}

}  // namespace
}  // namespace Net
