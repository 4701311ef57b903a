#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/rooms/transport/EnetTransport.h"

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

}  // namespace
}  // namespace Net
