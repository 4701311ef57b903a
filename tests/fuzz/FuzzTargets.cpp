/*
 * Implements the fuzz targets, which turn raw bytes into packets, a search filter or a script for
 * a running hub, and report broken rules by throwing through Require. The hub target plays
 * scripted peers against two well-behaved players on one simulated clock, so the same input gives
 * the same steps.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <array>
#include <stdexcept>

#include "net/rooms/hub/LocalHub.h"
#include "net/rooms/hub/RoomFilter.h"
#include "tests/net/rooms/TestPlayer.h"

namespace Net::Fuzz {
namespace {

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

template <class Message>
void CheckRoundTrips(ByteSpan packet,
                     std::size_t (*decode)(ByteSpan, const std::function<bool(std::optional<Message>)>&),
                     Bytes (*encode)(const Message&)) {
    decode(packet, [&](std::optional<Message> message) {
        if (!message) return true;
        if (const auto* state = std::get_if<Wire::State>(&*message))
            Require(IsFinite(state->values), "a state is not finite");
        // Compares the encoding with that of the message decoded from it, not with the input, as a
        // packet may spell the same message in another way.
        const Bytes bytes = encode(*message);
        decode(bytes, [&](std::optional<Message> again) {
            Require(again && encode(*again) == bytes, "a message changed on its way");
            return true;
        });
        return true;
    });
}

/// A peer that sends whatever it is given, and checks that the hub's answers are well formed.
class ScriptedPeer {
public:
    void Connect(LocalHub& hub) {
        transport = hub.Dial();
        // The first event after dialling carries the peer id that sending needs; at() throws if
        // there is none.
        id = transport->Receive().at(0).peer;
    }
    void Send(ByteSpan bytes) {
        // Without a connection the bytes are dropped, so a script may send before it connects or
        // after it leaves.
        if (transport) transport->Send(id, bytes, Delivery::Reliable);
    }
    void Disconnect() { transport.reset(); }

    void CheckAnswers() {
        if (!transport) return;
        for (const TransportEvent& event : transport->Receive()) {
            Wire::DecodeEvents(event.packet, [](std::optional<Wire::Event> answer) {
                Require(answer.has_value(), "the hub sent a malformed message");
                return true;
            });
        }
    }

private:
    std::unique_ptr<Transport> transport;
    PeerId id = 0;
};

}  // namespace

// The bytes do not say which way they travel, so they are tried as requests and as events.
void Codec(ByteSpan input) {
    CheckRoundTrips(input, Wire::DecodeRequests, Wire::EncodeRequest);
    CheckRoundTrips(input, Wire::DecodeEvents, Wire::EncodeEvent);
}

void Filter(ByteSpan input) {
    if (const auto filter = RoomFilter::Parse({reinterpret_cast<const char*>(input.data()), input.size()})) {
        // The result does not matter; the properties cover an integer, a float and a text to reach
        // the comparisons for each.
        filter->Matches({{"C0", 3}, {"C1", 1.5f}, {"C5", "token"}});
    }
}

void Hub(ByteSpan input) {
    enum Step { Send, Connect, ConnectAndJoin, Disconnect, Wait, StepCount };

    LocalHub hub({.logsEvents = false, .maxKeptPerOwner = 4});
    std::array<ScriptedPeer, 3> peers;
    // The scripted peers may become master of the witness's room and send it away, but cannot reach the bystander.
    TestPlayer witness([&] { return hub.Dial(); });
    TestPlayer bystander([&] { return hub.Dial(); });
    double now = 0;
    // The players update before the hub, so it sees their requests in the same round, while they
    // read its answers in the next one. Hence the repeated rounds of zero seconds below.
    const auto run = [&](double seconds) {
        now += seconds;
        witness.Update(now);
        bystander.Update(now);
        hub.Update(now);
        for (ScriptedPeer& peer : peers) peer.CheckAnswers();
    };
    witness.client.Connect("");
    bystander.client.Connect("");
    run(0);
    run(0);
    witness.client.CreateRoom({.name = "r", .maxPlayers = 3, .properties = {{"C0", 3}}, .lobbyKeys = {"C0"}});
    // Closed, so that the scripted peers cannot join it.
    bystander.client.CreateRoom({.name = "own", .isOpen = false});
    run(0);

    for (ByteSpan rest = input; rest.size() >= 2;) {
        ScriptedPeer& peer = peers[rest[0] % peers.size()];
        // A first byte of 7 picks peer 7 % 3 = 1 and step 7 / 3 % 5 = 2, ConnectAndJoin.
        const auto step = static_cast<Step>(rest[0] / peers.size() % StepCount);
        // The length is cut to what is left. Each pass uses up at least two bytes, so the loop
        // ends, and a single last byte is ignored.
        const ByteSpan bytes = rest.subspan(2, std::min<std::size_t>(rest[1], rest.size() - 2));
        rest = rest.subspan(2 + bytes.size());
        if (step == Connect || step == ConnectAndJoin) peer.Connect(hub);
        if (step == ConnectAndJoin) {
            peer.Send(Wire::EncodeRequest(Wire::Hello{}));
            peer.Send(Wire::EncodeRequest(Wire::JoinRoom{"r"}));
        }
        if (step == Disconnect) peer.Disconnect();
        peer.Send(bytes);
        // Waiting jumps 20 seconds ahead so that timed rules can come due.
        run(step == Wait ? 20 : 0.01);
    }

    run(0);
    Require(bystander.client.InRoom(), "a bystander lost its room");
    for (ScriptedPeer& peer : peers) peer.Disconnect();
    witness.client.Disconnect();
    bystander.client.Disconnect();
    run(0);
    Require(hub.Hub().PeerCount() == 0 && hub.Hub().RoomCount() == 0, "the hub keeps something of those who left");
}

}  // namespace Net::Fuzz
