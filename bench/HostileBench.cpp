#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/framework/network/NetView.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "net/backend/BackendClient.h"
#include "net/rooms/wire/Protocol.h"
#include "tests/driver/Battle.h"
#include "tests/driver/RoomMate.h"
#include "tests/support/ChildProcess.h"

// A real server on loopback, three real games in a match through it, and a bystander who pings the hub all along.
// Then hostile clients attack both fronts in turn, each from as many addresses as it needs (all of 127.0.0.0/8 is
// loopback), and at the end the match's master is killed while the others shoot.
//
// QUORVAL_HOSTILE_SHORT=1 runs a smaller form that fails when an attack is not refused or a normal player is dropped;
// QUORVAL_HOSTILE_SEED varies the players and the made-up names.
namespace {

using namespace Net;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int CallChannel = 0;
constexpr int StateChannel = 1;
constexpr int PeersPerAddress = 32;
constexpr double GamePatience = 300;
constexpr auto KillsPatience = 30s;
constexpr auto LoginPatience = 20s;
constexpr enet_uint32 LeavePatienceMs = 2000;
/// Sent as one packet; the hub takes up to 64 KB.
constexpr std::size_t PacketBytes = 32 * 1024;
/// Tiny calls, as many as the hub lets each player buffer, and more than the memory that it keeps for one holds.
constexpr int CallsToBuffer = 1'000;
/// Fat calls, a few more than the memory that the hub keeps for one player holds (about 380). Each refused one costs
/// its sender 16 KB of its allowance, so this many fill the share and still leave the sender in, as an attacker who
/// means to fill the server's memory would.
constexpr int FatCallsToBuffer = 400;
constexpr std::size_t FatCallText = 80;
/// Big calls, somewhat fewer than one player may keep of that size.
constexpr std::size_t ReplayedCallText = 1000;
constexpr int ReplayedCalls = 64;
/// The addresses of the bystander and of the players of the match: 127.0.0.N.
constexpr int BystanderAddress = 250;
constexpr int PlayersAddress = 1;

const bool isShort = std::getenv("QUORVAL_HOSTILE_SHORT") != nullptr;
const unsigned seed = std::getenv("QUORVAL_HOSTILE_SEED") ? std::stoul(std::getenv("QUORVAL_HOSTILE_SEED")) : 1;

int Scale(int full, int small) {
    return isShort ? small : full;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enet_uint32 Loopback(int n) {
    return htonl(0x7f000000u | static_cast<enet_uint32>(n));
}

/// Waits up to `patience` for `done`, doing `step` in between.
template <class Done, class Step>
bool PollUntil(Done done, Clock::duration patience, Step step) {
    for (const auto deadline = Clock::now() + patience; !done();) {
        if (Clock::now() > deadline) return false;
        step();
    }
    return true;
}

/// Valid UTF-8 without controls, direction overrides, invisible marks or a byte-order mark: what no name may hold.
bool IsCleanText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if (next >> 6 != 2) return false;
            point = point << 6 | (next & 0x3f);
        }
        const bool isControl = point < 0x20 || (point >= 0x7f && point <= 0x9f);
        const bool isInvisible = (point >= 0x200b && point <= 0x200f) || (point >= 0x202a && point <= 0x202e) ||
                                 (point >= 0x2066 && point <= 0x2069) || point == 0xfeff;
        if (isControl || isInvisible) return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

// The server

/// quorval-server in a process of its own, with its log in a file.
class Server {
public:
    explicit Server(const fs::path& folder) : log(folder / "server.log") {
        const fs::path data = folder / "server";
        fs::create_directories(data);
        pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start the server");
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, STDERR_FILENO);
            dup2(file, STDOUT_FILENO);
            const std::string program = Engine::Files::ProgramFolder() / "quorval-server";
            execl(program.c_str(), program.c_str(), "--bind", "127.0.0.1", "--port", "0", "--data", data.c_str(),
                  nullptr);
            _exit(127);
        }
        const std::string marker = "Listening on 127.0.0.1:";
        std::string line;
        if (!PollUntil([&] { return !(line = LineAfter(marker)).empty(); }, 30s,
                       [] { std::this_thread::sleep_for(20ms); }))
            throw std::runtime_error("the server never said where it listens");
        port = std::stoi(line);
    }

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    ~Server() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    /// Whether a line of the log begins with that text.
    bool HasLineStarting(std::string_view start) const {
        std::ifstream file(log);
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(start)) return true;
        }
        return false;
    }

    double ResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    int port = 0;

private:
    std::string LineAfter(std::string_view marker) const {
        std::ifstream file(log);
        for (std::string line; std::getline(file, line);) {
            if (const auto at = line.find(marker); at != std::string::npos) return line.substr(at + marker.size());
        }
        return {};
    }

    fs::path log;
    pid_t pid = 0;
};

// Clients of the rooms, ours to make as hostile as we like

using Host = std::unique_ptr<ENetHost, decltype([](ENetHost* host) { enet_host_destroy(host); })>;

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
        int playerId = NoPlayer;
        int masterId = NoPlayer;
        int joins = 0;
        int leaves = 0;
        std::size_t receivedBytes = 0;
    };

    Crowd(int address, int size) : members(static_cast<std::size_t>(size)) {
        const ENetAddress bound{Loopback(address), 0};
        host.reset(enet_host_create(&bound, static_cast<std::size_t>(size), 2, 0, 0));
        if (!host) throw std::runtime_error(fmt::format("cannot bind 127.0.0.{}", address));
    }

    /// Knocks, and says hello once let in; false when some were not let in in time.
    bool Connect(int port, Clock::duration patience = 10s) {
        const ENetAddress server{Loopback(PlayersAddress), static_cast<enet_uint16>(port)};
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].link = enet_host_connect(host.get(), &server, 2, 0);
            members[i].link->data = &members[i];
        }
        const bool allIn =
            PumpUntil([&] { return Count(&Member::welcomed) + Count(&Member::gone) == Size(); }, patience);
        return allIn && Count(&Member::welcomed) == Size();
    }

    void Send(int member, const std::vector<Wire::Request>& requests, bool reliable = true) {
        Bytes packet;
        const auto flush = [&] {
            if (packet.empty()) return;
            ENetPacket* sent =
                enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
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

    void Send(int member, const Wire::Request& request, bool reliable = true) {
        Send(member, std::vector{request}, reliable);
    }

    void SendAll(const std::function<std::vector<Wire::Request>(int)>& requests) {
        for (int i = 0; i < Size(); ++i) {
            if (At(i).connected && !At(i).gone) Send(i, requests(i));
        }
        enet_host_flush(host.get());
    }

    void Pump(Clock::duration duration) {
        PumpUntil([] { return false; }, duration);
    }

    bool PumpUntil(const std::function<bool()>& done, Clock::duration patience) {
        return PollUntil(done, patience, [&] {
            Service();
            std::this_thread::sleep_for(1ms);
        });
    }

    /// Answers whatever has arrived, without waiting.
    void Service() {
        ENetEvent event;
        for (int got = enet_host_service(host.get(), &event, 0); got > 0;
             got = enet_host_check_events(host.get(), &event)) {
            Handle(event);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }

    /// Each member that has a request sends it and waits for its own answer; true when all of them got in.
    bool JoinAll(const std::function<std::optional<Wire::Request>(int)>& request, Clock::duration patience = 10s) {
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
            [&] {
                return count(&Member::joined) + count(&Member::refused) + count(&Member::gone) >= std::ssize(asked);
            },
            patience);
        return !asked.empty() && count(&Member::joined) == std::ssize(asked);
    }

    void LeaveAll(Clock::duration patience = 5s) {
        Disconnect();
        PumpUntil([&] { return HasLeft(); }, patience);
    }

    /// A member that the server has dropped, and whose notice of it was lost in the flood, gives up soon.
    void Disconnect() {
        for (Member& member : members) {
            if (!member.connected || member.gone) continue;
            enet_peer_timeout(member.link, 0, LeavePatienceMs, LeavePatienceMs);
            enet_peer_disconnect(member.link, 0);
        }
    }

    bool HasLeft() const { return Count(&Member::connected) == Count(&Member::gone); }

    int Count(bool Member::*flag) const { return static_cast<int>(std::ranges::count(members, true, flag)); }
    int Size() const { return static_cast<int>(members.size()); }
    Member& At(int member) { return members[static_cast<std::size_t>(member)]; }

    std::function<void(int, const Wire::Event&)> onEvent;

private:
    void Handle(const ENetEvent& event) {
        Member& member = *static_cast<Member*>(event.peer->data);
        const auto index = static_cast<int>(&member - members.data());
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            member.connected = true;
            Send(index, Wire::Hello{.gameVersion = "hostile"});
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

    void Read(int index, Member& member, const Wire::Event& message) {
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

    Host host;
    std::vector<Member> members;
};

/// All at once, as a crowd of crowds would.
void LeaveTogether(std::vector<std::unique_ptr<Crowd>>& crowds, Clock::duration patience = 10s) {
    for (auto& crowd : crowds) crowd->Disconnect();
    PollUntil([&] { return std::ranges::all_of(crowds, &Crowd::HasLeft); }, patience,
              [&] {
                  for (auto& crowd : crowds) crowd->Service();
                  std::this_thread::sleep_for(1ms);
              });
}

/// Calls that the hub keeps for late joiners, on a view of the scene. Tiny ones, or ones as big as a player may keep.
std::vector<Wire::Request> BufferedCalls(int count, bool fat) {
    const Wire::Call call{.route = Wire::Route::OthersBuffered,
                          .viewId = 1,
                          .name = "a",
                          .arguments = fat ? Pack(std::string(FatCallText, 'x')) : Array{}};
    return std::vector<Wire::Request>(static_cast<std::size_t>(count), call);
}

// The bystander

volatile std::sig_atomic_t reportWanted = 0;

/// Sits in a room of its own and pings the hub every 10 ms, and comes back at once when it is dropped, as a player
/// would. As the room's master it also sends its room a call every second, as a game that still runs does. On SIGUSR1
/// it tells the longest time that it waited for an answer since it last told, whether it has stayed in its room all
/// that time, and how many names it heard that nobody should send.
void Bystand(int port) {
    std::signal(SIGUSR1, [](int) { reportWanted = 1; });
    int badNames = 0;
    auto lastPong = Clock::now();
    double longest = 0;
    bool stayed = true;
    const auto judge = [&](const std::string& nickName, const Properties& properties) {
        badNames += !IsCleanText(nickName);
        for (const auto& [key, value] : properties) badNames += !IsCleanText(key);
    };
    const auto hear = [&](int, const Wire::Event& message) {
        if (const auto* update = std::get_if<Wire::PlayerUpdate>(&message)) judge(update->nickName, update->changes);
        if (const auto* entered = std::get_if<Wire::PlayerEntered>(&message))
            judge(entered->player.nickName, entered->player.properties);
        if (std::holds_alternative<Wire::Pong>(message)) {
            longest = std::max(longest, MillisecondsSince(lastPong));
            lastPong = Clock::now();
        }
    };
    std::unique_ptr<Crowd> crowd;
    auto nextCall = Clock::now();
    for (auto nextPing = Clock::now();; std::this_thread::sleep_for(1ms)) {
        if (!crowd || crowd->At(0).gone || !crowd->At(0).joined) {
            if (crowd) stayed = false;
            crowd = std::make_unique<Crowd>(BystanderAddress, 1);
            crowd->onEvent = hear;
            crowd->Connect(port, 2s);
            crowd->JoinAll([](int) { return Wire::CreateRoom{{.name = "bystander", .maxPlayers = 8}}; }, 2s);
            if (crowd->At(0).joined) fmt::print(stderr, "bystander in\n");
        }
        crowd->Service();
        if (Clock::now() >= nextPing) {
            nextPing += 10ms;
            if (crowd->At(0).welcomed) crowd->Send(0, Wire::Ping{}, false);
        }
        if (Clock::now() >= nextCall) {
            nextCall += 1s;
            if (crowd->At(0).joined) crowd->Send(0, Wire::Call{.viewId = 1, .name = "a"});
        }
        if (!reportWanted) continue;
        reportWanted = 0;
        fmt::print(stderr, "stall {} {} {}\n", std::max(longest, MillisecondsSince(lastPong)), int{stayed}, badNames);
        longest = 0;
        badNames = 0;
        stayed = true;
    }
}

struct BystanderReport {
    double stallMs = 0;
    bool stayed = false;
    int badNames = 0;
};

BystanderReport AskBystander(const ChildProcess& bystander) {
    bystander.Signal(SIGUSR1);
    BystanderReport report;
    std::istringstream(bystander.ReadAfter("stall ")) >> report.stallMs >> report.stayed >> report.badNames;
    return report;
}

// The players of the match

std::string ReadAfterLong(const ChildProcess& child, std::string_view marker) {
    for (int tries = 0;; ++tries) {
        try {
            return child.ReadAfter(marker);
        } catch (const std::runtime_error&) {
            if (tries == 20) throw;
        }
    }
}

void ShootWhileTheMasterIsGone(Quorval::Battle::RoomMate& game) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    Network& network = Use<Network>();
    game.Await([&] { return fs::exists(game.DataFolder().parent_path() / "master-killed"); },
               "the master to be killed");
    const int oldMaster = network.MasterId();
    const int ourView = NetView::IdOf(&OurTank().TankObject());
    const std::vector<IBattleTank*> bots = BotTanks();
    for (IBattleTank* bot : bots) bot->DamageHandler().Damage({.damage = 100'000, .sourceNetViewId = ourView});
    std::cerr << "Shot " << bots.size() << " " << (network.MasterId() == oldMaster) << std::endl;
    game.Await([&] { return network.OtherPlayers().size() == 1 && network.MasterId() != oldMaster; }, "a new master");
    const auto start = Clock::now();
    const auto kills = [] { return Mode().OurGameInfo()->killCount; };
    game.Await([&] { return kills() >= static_cast<int>(bots.size()) || Clock::now() > start + KillsPatience; },
               "the kills");
    std::cerr << "Lost " << static_cast<int>(bots.size()) - kills() << std::endl;
}

/// The first of three is master and holds the warm-up until all are in. Once all fight, the master is killed, and the
/// third shoots every bot before the hub has noticed; then the other two play on through the attacks.
void PlayInTheMatch(const std::string& address, const fs::path& folder, int place) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        RoomMate game{address, folder / fmt::format("player-{}-{}", seed, place), GamePatience};
        Network& network = Use<Network>();
        if (place == 0) network.SetRoomProperties({{RoomKey::TestPlayStart, 1e6f}});
        game.Await([&] { return network.OtherPlayers().size() == 2; }, "the others");
        game.Meet("here", 2);
        if (place == 0) network.SetRoomProperties({{RoomKey::TestPlayStart, 0.001f}});
        game.Seat(2 + place, 2);
        std::cerr << "Fighting" << std::endl;
        if (place == 0) return game.Wait(GamePatience);
        if (place == 2) ShootWhileTheMasterIsGone(game);
        game.Await([&] { return network.OtherPlayers().size() == 1; }, "the master to be gone");
        game.Await([&] { return fs::exists(folder / "attacks-over") || !network.InRoom(); }, "the attacks to end");
        std::cerr << "Stayed " << (network.InRoom() && network.OtherPlayers().size() == 1) << std::endl;
        game.Wait(1);
    } catch (const std::exception& fault) {
        std::cerr << "Failed: " << fault.what() << std::endl;
    }
}

// The attacks

struct Findings {
    void Expect(bool holds, std::string what) {
        fmt::print(stderr, "{}: {}\n", holds ? "refused" : "NOT REFUSED", what);
        if (!holds) faults.push_back(std::move(what));
    }

    double stallMs = 0;
    int dropped = 0;
    std::vector<std::string> faults;
};

class Attacks {
public:
    Attacks(const Server& server, const ChildProcess& bystander) : server(server), bystander(bystander) {}

    /// Runs one attack, and then asks the bystander how it fared.
    void Run(std::string_view name, const std::function<void()>& attack) {
        AskBystander(bystander);
        attack();
        const BystanderReport report = AskBystander(bystander);
        fmt::print(stderr, "{}: the bystander waited {:.0f} ms at most\n", name, report.stallMs);
        found.stallMs = std::max(found.stallMs, report.stallMs);
        if (!report.stayed) ++found.dropped;
        found.Expect(report.stayed, fmt::format("{} leaves the bystander in its room", name));
        found.Expect(report.badNames == 0, fmt::format("{} relays no name that nobody should see", name));
    }

    /// Rooms of 24 where each player buffers many tiny calls on one view, and then all leave at once.
    void FreezeRooms() {
        std::vector<std::unique_ptr<Crowd>> rooms;
        for (int room = 0; room < Scale(3, 2); ++room) {
            Crowd& crowd = *rooms.emplace_back(std::make_unique<Crowd>(10 + room, Wire::MaxRoomPlayers));
            const std::string name = fmt::format("freeze-{}", room);
            crowd.Connect(server.port);
            JoinAsOneRoom(crowd, 0, name, Wire::MaxRoomPlayers);
            crowd.SendAll([](int) { return BufferedCalls(CallsToBuffer, false); });
        }
        for (auto& crowd : rooms) crowd->Pump(2s / rooms.size());
        for (auto& crowd : rooms) crowd->SendAll([](int) { return std::vector<Wire::Request>{Wire::LeaveRoom{}}; });
        for (auto& crowd : rooms) crowd->Pump(3s / rooms.size());
        LeaveTogether(rooms);
    }

    /// Claims the bystander's room while the bystander answers all along.
    void ClaimMaster() {
        Crowd crowd(20, 1);
        crowd.Connect(server.port);
        crowd.JoinAll([](int) { return Wire::JoinRoom{"bystander"}; });
        Crowd::Member& us = crowd.At(0);
        const int claims = Scale(5, 3);
        for (int claim = 0; claim < claims && us.masterId != us.playerId; ++claim) {
            crowd.Send(0, Wire::ClaimMaster{.replacedId = us.masterId});
            crowd.PumpUntil([&] { return us.masterId == us.playerId; }, 500ms);
            if (us.masterId != us.playerId) ++refusedClaims;
        }
        // As master it could now send everybody away, which would end the bystander's watch.
        found.Expect(refusedClaims == claims, fmt::format("{} of {} claims to be master", refusedClaims, claims));
        crowd.LeaveAll();
    }

    /// Idle, slow and half-finished connections to the backend, opened again as soon as the server closes them, while
    /// new players log in.
    void StarveBackend() {
        std::atomic<bool> over = false;
        std::jthread attacker([&] { KeepIdleConnections(100, over); });
        std::this_thread::sleep_for(300ms);
        for (int player = 0; player < Scale(3, 2); ++player) {
            for (int login = 0; login < 3; ++login) {
                const auto result = LogIn(fmt::format("hostile-{}-newcomer-{}", seed, player));
                if (!result) ++found.dropped;
                loginMs.push_back(result.value_or(std::chrono::duration<double, std::milli>(LoginPatience).count()));
            }
        }
        over = true;
        fmt::print(stderr, "starve: logins took {:.0f} ms at the median\n", Bench::Percentile(loginMs, 0.5));
        found.Expect(std::ranges::count(loginMs, std::chrono::duration<double, std::milli>(LoginPatience).count()) == 0,
                     "idle connections keep no new player from logging in");
    }

    /// Knocks that never finish the handshake, from the players' own address and from many others; then a newcomer
    /// from the players' address tries to come in.
    void HalfOpen() {
        std::vector<Host> knockers;
        const ENetAddress hub{Loopback(PlayersAddress), static_cast<enet_uint16>(server.port)};
        for (int address = 0; address <= Scale(8, 3); ++address) {
            const ENetAddress bound{Loopback(address == 0 ? PlayersAddress : 40 + address), 0};
            Host& host = knockers.emplace_back(enet_host_create(&bound, PeersPerAddress, 2, 0, 0));
            for (int knock = 0; knock < PeersPerAddress; ++knock) enet_host_connect(host.get(), &hub, 2, 0);
            enet_host_flush(host.get());
        }
        std::this_thread::sleep_for(100ms);
        Crowd newcomer(PlayersAddress, 1);
        const bool cameIn = newcomer.Connect(server.port, 5s);
        if (!cameIn) ++found.dropped;
        found.Expect(cameIn, "unfinished handshakes shut no newcomer out");
        newcomer.LeaveAll();
    }

    /// Many rooms, and many peers that spend their allowance on searches that match none of them.
    void Search() {
        std::vector<std::unique_ptr<Crowd>> owners;
        for (int address = 0; address < Scale(40, 3); ++address) {
            Crowd& crowd = *owners.emplace_back(std::make_unique<Crowd>(200 + address, 30));
            crowd.Connect(server.port);
            crowd.JoinAll([&](int i) {
                return Wire::CreateRoom{{.name = fmt::format("search-{}-{}", address, i),
                                         .lobby = "search",
                                         .maxPlayers = 4,
                                         .properties = {{"C0", i}, {"C1", address}},
                                         .lobbyKeys = {"C0", "C1"}}};
            });
        }
        Crowd searchers(70, 30);
        searchers.Connect(server.port);
        const Wire::JoinRandomRoom search{.lobby = "search",
                                          .filter = "(C0 = -1 OR C0 > 1000) AND C1 != 5 AND (C0 < -5 OR C1 = -7)",
                                          .maxPlayers = 4};
        searchers.SendAll([&](int) { return std::vector<Wire::Request>(64, search); });
        searchers.Pump(3s);
        searchers.LeaveAll();
        LeaveTogether(owners);
    }

    /// New accounts, back to back, from one address.
    void CreateAccounts() {
        int created = 0;
        const int tries = Scale(400, 200);
        for (int account = 0; account < tries; ++account) {
            if (LogIn(fmt::format("hostile-{}-account-{}", seed, account))) ++created;
        }
        found.Expect(created < tries,
                     fmt::format("{} of {} accounts in a row from one address", tries - created, tries));
    }

    /// Peers that each join a room and leave it again as often as their allowance lets them, all in one packet, until
    /// the room has seen more players than it could ever number.
    void UseUpPlayerIds() {
        Crowd holder(71, 1);
        holder.Connect(server.port);
        holder.JoinAll([](int) { return Wire::CreateRoom{{.name = "ids", .maxPlayers = Wire::MaxRoomPlayers}}; });
        // The holder answers and pings all along, as a player would: one that acknowledged nothing, or said nothing
        // for a minute, would be dropped, and its room would rightly close with it. Only this thread touches it.
        std::atomic<bool> holding = true;
        std::jthread keeper([&] {
            for (auto nextPing = Clock::now(); holding; std::this_thread::sleep_for(1ms)) {
                holder.Service();
                if (Clock::now() < nextPing) continue;
                nextPing += 1s;
                holder.Send(0, Wire::Ping{}, false);
            }
        });
        // A passer's requests are read a share a turn, so many are caught in the room between a join and its leave,
        // and fill it; the others' joins are then refused. More come, from new addresses, until the room has been
        // passed through often enough: about nine in ten get in on a quiet machine, half under the sanitizers.
        constexpr int ComingsEach = 62;
        constexpr int MostPasserAddresses = 27;
        std::vector<std::unique_ptr<Crowd>> passers;
        int joins = 0;
        const auto through = [](const Crowd::Member& member) {
            return member.gone || !member.welcomed || member.leaves == ComingsEach;
        };
        while (joins <= Wire::MaxPlayerId && std::ssize(passers) < MostPasserAddresses) {
            const int wave = std::min<int>(MostPasserAddresses - std::ssize(passers),
                                           (Wire::MaxPlayerId - joins) / (PeersPerAddress * ComingsEach) + 1);
            for (int i = 0; i < wave; ++i) {
                Crowd& crowd = *passers.emplace_back(
                    std::make_unique<Crowd>(72 + static_cast<int>(passers.size()), PeersPerAddress));
                crowd.Connect(server.port);
                crowd.SendAll([](int) {
                    std::vector<Wire::Request> comings;
                    for (int coming = 0; coming < ComingsEach; ++coming)
                        comings.insert(comings.end(), {Wire::JoinRoom{"ids"}, Wire::LeaveRoom{}});
                    return comings;
                });
            }
            // Each leave is answered, in or out of the room, so a passer is through once it has heard its last.
            PollUntil(
                [&] {
                    return std::ranges::all_of(passers, [&](auto& crowd) {
                        return std::ranges::all_of(std::views::iota(0, crowd->Size()),
                                                   [&](int i) { return through(crowd->At(i)); });
                    });
                },
                30s,
                [&] {
                    for (auto& crowd : passers) crowd->Service();
                    std::this_thread::sleep_for(1ms);
                });
            joins = 0;
            for (auto& crowd : passers) {
                for (int i = 0; i < crowd->Size(); ++i) joins += crowd->At(i).joins;
            }
        }
        found.Expect(joins > Wire::MaxPlayerId,
                     fmt::format("the room was passed through {} times, more than it has player ids", joins));
        // Once they have all gone, its seats are free again.
        LeaveTogether(passers);
        Crowd newcomer(72 + MostPasserAddresses, 1);
        newcomer.Connect(server.port);
        found.Expect(newcomer.JoinAll([](int) { return Wire::JoinRoom{"ids"}; }),
                     "a room with free seats stays open after many have passed through");
        newcomer.LeaveAll();
        holding = false;
        keeper.join();
        holder.LeaveAll();
    }

    /// Thousands of peers, each buffering all the calls that it may keep; the size of the server with them and after.
    void FillMemory() {
        std::vector<std::unique_ptr<Crowd>> crowds;
        const int addresses = Scale(63, 8);
        for (int address = 0; address < addresses; ++address) {
            Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(100 + address, PeersPerAddress));
            crowd.Connect(server.port);
            for (int first = 0; first < crowd.Size(); first += 16)
                JoinAsOneRoom(crowd, first, fmt::format("memory-{}-{}", address, first), 16);
        }
        for (auto& crowd : crowds) crowd->SendAll([](int) { return BufferedCalls(FatCallsToBuffer, true); });
        for (int round = 0; round < 30; ++round) {
            for (auto& crowd : crowds) crowd->Pump(100ms / crowds.size() + 1ms);
            peakMb = std::max(peakMb, server.ResidentMegabytes());
        }
        fmt::print(stderr, "memory: the server holds {:.0f} MB with {} peers\n", peakMb, addresses * PeersPerAddress);
        LeaveTogether(crowds);
    }

    /// One peer that joins and leaves a room full of buffered calls, again and again.
    void Replay() {
        Crowd holder(180, 1);
        holder.Connect(server.port);
        holder.JoinAll([](int) { return Wire::CreateRoom{{.name = "replay", .maxPlayers = 4}}; });
        // Big calls, and no more than the holder may keep: one refused call after another would see it rightly
        // dropped, and its room gone.
        const Wire::Call big{.route = Wire::Route::OthersBuffered,
                             .viewId = 1,
                             .name = "a",
                             .arguments = Pack(std::string(ReplayedCallText, 'x'))};
        holder.SendAll([&](int) { return std::vector<Wire::Request>(ReplayedCalls, big); });
        holder.Pump(1s);
        Crowd looper(181, 1);
        looper.Connect(server.port);
        Crowd::Member& us = looper.At(0);
        const int rounds = Scale(30, 20);
        int joins = 0;
        for (; joins < rounds && !us.gone; ++joins) {
            looper.Send(0, Wire::JoinRoom{"replay"});
            if (!looper.PumpUntil([&] { return us.joined || us.refused || us.gone; }, 5s) || !us.joined) break;
            looper.Send(0, Wire::LeaveRoom{});
            looper.PumpUntil([&] { return !us.joined; }, 5s);
        }
        const double perJoin = static_cast<double>(us.receivedBytes) / std::max(joins, 1) / 1000;
        fmt::print(stderr, "replay: {} joins, {:.0f} kB sent for each\n", joins, perJoin);
        found.Expect(joins > 0 && joins < rounds,
                     fmt::format("a peer that joins and leaves a full room again and again, after {} joins", joins));
        looper.LeaveAll();
        holder.LeaveAll();
    }

    /// Names that would forge a line of a log or pass for somebody else's.
    void Names() {
        const std::string forged = fmt::format("FORGED-{}", seed);
        Crowd crowd(190, 1);
        crowd.Connect(server.port);
        crowd.Send(0, Wire::PlayerUpdate{.nickName = "mallory\n" + forged + " line", .changes = {}});
        crowd.JoinAll([](int) { return Wire::JoinRoom{"bystander"}; });
        const std::string names[] = {"mallory\n" + forged + " line",
                                     "eve\xe2\x80\xaegnp.exe",
                                     std::string("nul\0", 4),
                                     "bad\xff\xfe",
                                     "esc\x1b[2J",
                                     "bom\xef\xbb\xbf",
                                     "zero\xe2\x80\x8bwidth"};
        for (const std::string& name : names) {
            crowd.Send(0, Wire::PlayerUpdate{.nickName = name, .changes = {{name, 1}}});
        }
        crowd.Pump(1s);
        crowd.LeaveAll();
        found.Expect(!server.HasLineStarting(forged), "a nickname forges no line of the server's log");

        BackendClient client(std::make_unique<HttpBackendTransport>(fmt::format("http://{}", server.Address())));
        bool done = false;
        client.LoginWithCustomId(fmt::format("hostile-{}-display-names", seed), true, [&](const auto& result) {
            if (!result.value) fmt::print(stderr, "names: no login: {}\n", result.error);
            done = true;
        });
        Await(client, done);
        for (const std::string& name : {std::string("\xe2\x80\xae") + "nimda", std::string("ad\xe2\x80\x8bmin")}) {
            bool taken = false;
            std::string error;
            done = false;
            client.UpdateDisplayName(name, [&](const BackendResult<std::monostate>& result) {
                taken = result.value.has_value();
                error = result.error;
                done = true;
            });
            Await(client, done);
            found.Expect(!taken && client.IsLoggedIn(),
                         fmt::format("a display name that could pass for another ({})", error));
        }
    }

    Findings found;
    std::vector<double> loginMs;
    int refusedClaims = 0;
    double peakMb = 0;

private:
    /// Each socket says nothing, half a request or half a TLS greeting, and is opened again once the server closes it.
    void KeepIdleConnections(int count, const std::atomic<bool>& over) const {
        const std::string starts[] = {"", "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                                      std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)};
        std::vector<pollfd> sockets(static_cast<std::size_t>(count), pollfd{-1, POLLIN, 0});
        for (; !over; std::this_thread::sleep_for(20ms)) {
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                char byte = 0;
                if (sockets[i].fd >= 0 && recv(sockets[i].fd, &byte, 1, MSG_DONTWAIT) != 0) continue;
                if (sockets[i].fd >= 0) close(sockets[i].fd);
                sockets[i].fd = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in from{.sin_family = AF_INET,
                                 .sin_port = 0,
                                 .sin_addr = {Loopback(30 + static_cast<int>(i % 10))},
                                 .sin_zero = {}};
                sockaddr_in to{.sin_family = AF_INET,
                               .sin_port = htons(static_cast<std::uint16_t>(server.port)),
                               .sin_addr = {Loopback(PlayersAddress)},
                               .sin_zero = {}};
                if (bind(sockets[i].fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
                    connect(sockets[i].fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
                    close(std::exchange(sockets[i].fd, -1));  // Tried again in the next round.
                    continue;
                }
                const std::string& start = starts[i % 3];
                if (!start.empty()) (void)!write(sockets[i].fd, start.data(), start.size());
            }
        }
        for (const pollfd& socket : sockets) close(socket.fd);
    }

    /// The first makes the room, and then the others of its 16 or 24 come in.
    static void JoinAsOneRoom(Crowd& crowd, int first, const std::string& name, int seats) {
        const auto ours = [&](int i) { return i >= first && i < first + seats; };
        crowd.JoinAll([&](int i) -> std::optional<Wire::Request> {
            if (i == first) return Wire::CreateRoom{{.name = name, .maxPlayers = seats}};
            return std::nullopt;
        });
        crowd.JoinAll([&](int i) -> std::optional<Wire::Request> {
            if (i != first && ours(i)) return Wire::JoinRoom{name};
            return std::nullopt;
        });
    }

    static void Await(BackendClient& client, const bool& done) {
        PollUntil([&] { return done; }, LoginPatience,
                  [&] {
                      client.Poll();
                      std::this_thread::sleep_for(1ms);
                  });
    }

    /// A login that makes the account if need be, and how long it took; nothing when it failed.
    std::optional<double> LogIn(const std::string& customId) const {
        BackendClient client(std::make_unique<HttpBackendTransport>(fmt::format("http://{}", server.Address())));
        const auto start = Clock::now();
        bool done = false;
        bool passed = false;
        client.LoginWithCustomId(customId, true, [&](const BackendResult<LoginResult>& result) {
            passed = result.value.has_value();
            done = true;
        });
        Await(client, done);
        return passed ? std::optional(MillisecondsSince(start)) : std::nullopt;
    }

    const Server& server;
    const ChildProcess& bystander;
};

void Run() {
    enet_initialize();
    const Engine::Files::TemporaryFolder folder;
    const Server server(folder.Path());
    const ChildProcess bystander([port = server.port] { Bystand(port); });
    bystander.ReadAfter("bystander in");

    std::vector<std::unique_ptr<ChildProcess>> players;
    for (int place = 0; place < 3; ++place) {
        players.push_back(
            std::make_unique<ChildProcess>([&, place] { PlayInTheMatch(server.Address(), folder.Path(), place); }));
        if (place == 0) std::this_thread::sleep_for(2s);
    }
    for (const auto& player : players) ReadAfterLong(*player, "Fighting");

    players[0]->Stop(SIGKILL);
    std::ofstream(folder.Path() / "master-killed").flush();
    std::istringstream shot(ReadAfterLong(*players[2], "Shot "));
    int bots = 0;
    bool inTheGap = false;
    shot >> bots >> inTheGap;
    const int killsLost = std::stoi(ReadAfterLong(*players[2], "Lost "));
    const double startMb = server.ResidentMegabytes();

    Attacks attacks(server, bystander);
    Findings& found = attacks.found;
    found.Expect(bots > 0 && inTheGap, "the bots were shot before the hub knew that the master had gone");
    found.Expect(killsLost == 0, fmt::format("{} of {} kills lost with the master", killsLost, bots));
    attacks.Run("freeze", [&] { attacks.FreezeRooms(); });
    attacks.Run("claim", [&] { attacks.ClaimMaster(); });
    attacks.Run("starve", [&] { attacks.StarveBackend(); });
    attacks.Run("half-open", [&] { attacks.HalfOpen(); });
    attacks.Run("search", [&] { attacks.Search(); });
    attacks.Run("ids", [&] { attacks.UseUpPlayerIds(); });
    attacks.Run("memory", [&] { attacks.FillMemory(); });
    attacks.Run("replay", [&] { attacks.Replay(); });
    attacks.Run("names", [&] { attacks.Names(); });
    // Last on the backend, since a server that limits accounts for each address would rightly refuse its players too.
    attacks.Run("accounts", [&] { attacks.CreateAccounts(); });

    std::ofstream(folder.Path() / "attacks-over").flush();
    for (const auto& player : players | std::views::drop(1)) {
        const bool stayed = ReadAfterLong(*player, "Stayed ") == "1";
        found.dropped += !stayed;
        found.Expect(stayed, "the match's players are both still in it");
    }
    std::this_thread::sleep_for(2s);
    const double endMb = server.ResidentMegabytes();

    fmt::print(stderr, "the server held {:.0f} MB at the start and {:.0f} MB at most\n", startMb,
               std::max(attacks.peakMb, endMb));
    Bench::Report("hostile_stall_ms_max", found.stallMs, "ms");
    Bench::Report("hostile_login_ms_p99", Bench::Percentile(attacks.loginMs, 0.99), "ms");
    Bench::Report("hostile_players_dropped", found.dropped, "players");
    Bench::Report("hostile_rss_mb", endMb, "MB");
    Bench::Report("hostile_master_takeovers_refused", attacks.refusedClaims, "claims");
    Bench::Report("hostile_kills_lost", killsLost, "kills");
    if (isShort && !found.faults.empty())
        throw std::runtime_error(fmt::format("not refused: {}", fmt::join(found.faults, "; ")));
}

const Bench::Register hostile{"hostile", Run};

}  // namespace
