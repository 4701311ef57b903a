#include "bench/hostile/Crowd.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace Bench::Hostile {

using namespace Net;
using namespace std::chrono_literals;

namespace {

constexpr int CallChannel = 0;
constexpr int StateChannel = 1;
constexpr enet_uint32 LeavePatienceMs = 2000;
/// Sent as one packet; the hub takes up to 64 KB.
constexpr std::size_t PacketBytes = 32 * 1024;
constexpr std::size_t FatCallText = 80;

}  // namespace

Crowd::Crowd(int address, int size) : members(static_cast<std::size_t>(size)) {
    const ENetAddress bound{Loopback(address), 0};
    host.reset(enet_host_create(&bound, static_cast<std::size_t>(size), 2, 0, 0));
    if (!host) throw std::runtime_error(fmt::format("cannot bind 127.0.0.{}", address));
}

bool Crowd::Connect(int port, Clock::duration patience) {
    Knock(port);
    const bool allIn = PumpUntil([&] { return Count(&Member::welcomed) + Count(&Member::gone) == Size(); }, patience);
    return allIn && Count(&Member::welcomed) == Size();
}

void Crowd::Knock(int port) {
    const ENetAddress server{Loopback(PlayersAddress), static_cast<enet_uint16>(port)};
    for (Member& member : members) {
        member.link = enet_host_connect(host.get(), &server, 2, 0);
        member.link->data = &member;
    }
}

void Crowd::Send(int member, const std::vector<Wire::Request>& requests, bool reliable) {
    Bytes packet;
    const auto flush = [&] {
        if (packet.empty()) return;
        ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (enet_peer_send(At(member).link, reliable ? CallChannel : StateChannel, sent) != 0)
            enet_packet_destroy(sent);
        packet.clear();
    };
    for (const Wire::Request& request : requests) {
        const Bytes message = Wire::EncodeRequest(request);
        if (packet.size() + message.size() > PacketBytes) flush();
        packet.insert(packet.end(), message.begin(), message.end());
    }
    flush();
}

void Crowd::Send(int member, const Wire::Request& request, bool reliable) {
    Send(member, std::vector{request}, reliable);
}

void Crowd::SendAll(const std::function<std::vector<Wire::Request>(int)>& requests) {
    for (int i = 0; i < Size(); ++i) {
        if (At(i).connected && !At(i).gone) Send(i, requests(i));
    }
    enet_host_flush(host.get());
}

void Crowd::Pump(Clock::duration duration) {
    PumpUntil([] { return false; }, duration);
}

bool Crowd::PumpUntil(const std::function<bool()>& done, Clock::duration patience) {
    return PollUntil(done, patience, [&] {
        Service();
        std::this_thread::sleep_for(1ms);
    });
}

void Crowd::Service() {
    ENetEvent event;
    for (int got = enet_host_service(host.get(), &event, 0); got > 0;
         got = enet_host_check_events(host.get(), &event)) {
        Handle(event);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
}

bool Crowd::JoinAll(const std::function<std::optional<Wire::Request>(int)>& request, Clock::duration patience) {
    std::vector<int> asked;
    for (int i = 0; i < Size(); ++i) {
        if (const auto each = request(i); each && At(i).connected && !At(i).gone) {
            Send(i, *each);
            asked.push_back(i);
        }
    }
    enet_host_flush(host.get());
    const auto count = [&](bool Member::*flag) {
        return std::ranges::count_if(asked, [&](int i) { return At(i).*flag; });
    };
    PumpUntil(
        [&] { return count(&Member::joined) + count(&Member::refused) + count(&Member::gone) >= std::ssize(asked); },
        patience);
    return !asked.empty() && count(&Member::joined) == std::ssize(asked);
}

void Crowd::LeaveAll(Clock::duration patience) {
    Disconnect();
    PumpUntil([&] { return HasLeft(); }, patience);
}

void Crowd::Disconnect() {
    for (Member& member : members) {
        if (!member.connected || member.gone) continue;
        enet_peer_timeout(member.link, 0, LeavePatienceMs, LeavePatienceMs);
        enet_peer_disconnect(member.link, 0);
    }
}

bool Crowd::HasLeft() const {
    return Count(&Member::connected) == Count(&Member::gone);
}

int Crowd::Count(bool Member::*flag) const {
    return static_cast<int>(std::ranges::count(members, true, flag));
}

void Crowd::Handle(const ENetEvent& event) {
    Member& member = *static_cast<Member*>(event.peer->data);
    const auto index = static_cast<int>(&member - members.data());
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        member.connected = true;
        Send(index, Wire::Hello{.gameVersion = gameVersion});
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        member.gone = true;
        member.joined = false;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        member.receivedBytes += event.packet->dataLength;
        Wire::DecodeEvents({event.packet->data, event.packet->dataLength}, [&](std::optional<Wire::Event> message) {
            if (message) Read(index, member, *message);
            return true;
        });
    }
}

void Crowd::Read(int index, Member& member, const Wire::Event& message) {
    if (std::holds_alternative<Wire::Welcome>(message)) {
        member.welcomed = true;
    } else if (const auto* joined = std::get_if<Wire::Joined>(&message)) {
        member.joined = true;
        member.refused = false;
        ++member.joins;
        member.playerId = joined->playerId;
        member.masterId = joined->room.masterId;
    } else if (std::holds_alternative<Wire::JoinFailed>(message)) {
        member.refused = true;
    } else if (std::holds_alternative<Wire::Left>(message)) {
        member.joined = false;
        ++member.leaves;
    } else if (const auto* changed = std::get_if<Wire::MasterChanged>(&message)) {
        member.masterId = changed->masterId;
    } else if (const auto* left = std::get_if<Wire::PlayerLeft>(&message)) {
        member.masterId = left->masterId;
    }
    if (onEvent) onEvent(index, message);
}

void LeaveTogether(std::vector<std::unique_ptr<Crowd>>& crowds, Clock::duration patience) {
    for (auto& crowd : crowds) crowd->Disconnect();
    PollUntil([&] { return std::ranges::all_of(crowds, &Crowd::HasLeft); }, patience,
              [&] {
                  for (auto& crowd : crowds) crowd->Service();
                  std::this_thread::sleep_for(1ms);
              });
}

void JoinAsOneRoom(Crowd& crowd, int first, const std::string& name, int seats) {
    JoinAsOneRoom(crowd, first, RoomOptions{.name = name, .maxPlayers = seats}, seats);
}

void JoinAsOneRoom(Crowd& crowd, int first, const RoomOptions& options, int seats) {
    const auto ours = [&](int i) { return i >= first && i < first + seats; };
    crowd.JoinAll([&](int i) -> std::optional<Wire::Request> {
        if (i == first) return Wire::CreateRoom{options};
        return std::nullopt;
    });
    crowd.JoinAll([&](int i) -> std::optional<Wire::Request> {
        if (i != first && ours(i)) return Wire::JoinRoom{options.name};
        return std::nullopt;
    });
}

std::vector<Wire::Request> BufferedCalls(int count, bool fat) {
    const Wire::Call call{.route = Wire::Route::OthersBuffered,
                          .viewId = 1,
                          .name = "a",
                          .arguments = fat ? Pack(std::string(FatCallText, 'x')) : Array{}};
    return std::vector<Wire::Request>(static_cast<std::size_t>(count), call);
}

}  // namespace Bench::Hostile
