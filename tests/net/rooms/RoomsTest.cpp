/*
 * Plays whole sessions against a hub in the same process, with simulated time, and checks what
 * players hear and what the hub keeps. The fixture's Run advances the clock in steps and updates
 * players and then the hub, so nothing sent through them is answered until a test runs it.
 * Ordinary players go through the client and log their callbacks as text, which Heard returns and
 * empties. Rogues write requests straight to the hub, to test the limits that it enforces by
 * itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>

#include "engine/core/Log.h"
#include "net/rooms/hub/LocalHub.h"
#include "tests/net/rooms/LossyTransport.h"
#include "tests/net/rooms/TestPlayer.h"

namespace Net {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A view that exists without having been spawned, so calls can be aimed at it as soon as a player
// is in the room.
constexpr int PlacedView = 1;

/// A peer that speaks the wire format directly, and so need not keep to the client's rules.
struct Rogue {
    void Send(const Wire::Request& request) { SendBytes(Wire::EncodeRequest(request)); }
    void SendBytes(const Bytes& bytes) { transport->Send(hub, bytes, Delivery::Reliable); }

    std::unique_ptr<Transport> transport;
    // Initialised after `transport`, which must therefore stay declared before it. The first event
    // of a fresh connection names the hub as its peer; reading it here takes it out of the queue,
    // and at(0) throws if there is none.
    PeerId hub = transport->Receive().at(0).peer;
};

class Rooms : public testing::Test {
protected:
    // Steps of a thirtieth of a second, players before the hub: what a player sends in one step
    // can reach the hub in that step, and the answer is read in the next one at the earliest.
    void Run(double seconds = 0.3) {
        for (const double end = now + seconds; now < end;) {
            now += 1.0 / 30;
            // Each player has a clock of its own, which says nothing about the hub's.
            double skew = 0;
            // The skew grows along the list: after 2 s the first player's clock reads 102, the
            // second's 202.
            for (TestPlayer& player : players) player.Update(now - start + (skew += 100));
            hub.Update(now);
        }
    }

    TestPlayer& Connect(std::string version = "1", LossyTransport::Line line = {}) {
        // The list keeps references valid while more players are added, so tests can hold on to
        // several. The transport reads `now` by reference and therefore follows the fixture's
        // time.
        TestPlayer& player =
            players.emplace_back([this, line] { return std::make_unique<LossyTransport>(hub.Dial(), line, now); });
        player.client.Connect(std::move(version));
        // Leaves room for two round trips on a slow line: a delay of 0.15 s each way makes this
        // 0.9 s.
        Run(0.3 + 4 * line.delay);
        return player;
    }

    TestPlayer& Host(RoomOptions options = {.name = "room", .maxPlayers = 20}) {
        TestPlayer& player = Connect();
        player.client.CreateRoom(std::move(options));
        return Settled(player);
    }

    // Ids follow the order of joining: after Host, who is 1, the first guest is 2 and the next is
    // 3. Tests rely on this where they name players by number.
    TestPlayer& Guest(std::string room = "room") {
        TestPlayer& player = Connect();
        player.client.JoinRoom(std::move(room));
        return Settled(player);
    }

    /// Runs for `seconds` while the claimant claims the master's place every `interval`, and each of `players` calls
    /// every three seconds, as a game's watchdog does. Returns the seconds after which the claimant was master.
    std::optional<double> ClaimsFor(double seconds, TestPlayer& claimant, double interval,
                                    const std::vector<TestPlayer*>& players = {}) {
        // The first calls go out before the first claim. This `players` is the parameter, not the
        // fixture's list.
        double nextCall = 0;
        for (double elapsed = 0; elapsed < seconds; elapsed += interval) {
            if (elapsed >= nextCall) {
                for (TestPlayer* player : players) player->client.Call(Target::All, PlacedView, "Ping", {});
                nextCall += 3;
            }
            claimant.client.ClaimMaster();
            Run(interval);
            // Claims are only checked at the end of an interval, so the time returned is rounded
            // up to one: a place won 0.05 s into the first interval of 0.2 s is reported as 0.2.
            if (claimant.client.IsMaster()) return elapsed + interval;
        }
        return std::nullopt;
    }

    // Empties the log of each player, not just the one passed, so that a test's expectations start
    // after the joining and hold no "entered" lines from it.
    TestPlayer& Settled(TestPlayer& player) {
        Run();
        EXPECT_TRUE(player.client.InRoom());
        for (TestPlayer& each : players) each.Heard();
        return player;
    }

    /// What a new player hears on doing something.
    std::vector<std::string> Answer(const std::function<void(RoomClient&)>& action, std::string version = "1") {
        // The player stays connected after the answer, so one that joined a room goes on filling a
        // seat there. Clearing the log drops what connecting reported.
        TestPlayer& player = Connect(std::move(version));
        player.Heard();
        action(player.client);
        Run();
        return player.Heard();
    }

    Rogue RogueInRoom() {
        // A rogue has no client to ask whether it is in, so the wait is made through the first
        // player, who must exist and be in a room already. The rogue's id is the next in the order
        // of joining.
        Rogue rogue{hub.Dial()};
        rogue.Send(Wire::Hello{.gameVersion = "1"});
        rogue.Send(Wire::JoinRoom{"room"});
        Settled(players.front());
        return rogue;
    }

    /// Peers that each hold a room of two in "lobby", listing C1 = 0.
    std::vector<Rogue> HostsInLobby(int count) {
        // Nothing has run when this returns, so the rooms exist only after the caller's next Run.
        // The caller must also keep the result: a rogue that is destroyed closes its connection,
        // and its room goes with it.
        std::vector<Rogue> hosts;
        for (int i = 0; i < count; ++i) {
            Rogue& host = hosts.emplace_back(hub.Dial());
            host.Send(Wire::Hello{.gameVersion = "1"});
            host.Send(Wire::CreateRoom{{fmt::format("room {}", i), "lobby", 2, true, true, {{"C1", 0}}, {"C1"}}});
        }
        return hosts;
    }

    /// Sends what `next` makes until the hub refuses one, which shows that the sender's share is full. Returns how
    /// many were kept.
    int FillShare(Rogue& rogue, const std::function<Wire::Request(int)>& next) {
        // Refusals are counted by log lines, so older lines must go first, and anything else
        // logged meanwhile would count as a refusal too.
        Engine::Log::ClearCaptured();
        int sent = 0;
        // Requests go out in batches of 50 with a short run after each, until the first refusal is
        // logged. The deadline turns a hub that never refuses into an error instead of an endless
        // loop.
        for (const double deadline = now + 30; Engine::Log::Captured().empty(); Run(0.05)) {
            if (now >= deadline) throw std::runtime_error(fmt::format("The hub kept all {} requests", sent));
            for (int batch = 0; batch < 50; ++batch) rogue.Send(next(sent++));
        }
        // Those refused cost their sender so much that what came with them waits for later turns.
        Run();
        // For example, 200 sent and 13 refusals logged means that 187 were kept.
        return sent - static_cast<int>(Engine::Log::Captured().size());
    }

    // 200 days is 17,280,000 s, where neighbouring floats lie 2 s apart. A hub time passed on as a
    // float without an offset would be useless, and the tests of Time() would notice.
    const double start = 200.0 * 24 * 3600;
    double now = start;
    // Declared before the players so that it is destroyed after them: their transports were
    // dialled from it.
    LocalHub hub{{.region = "eu"}};
    std::list<TestPlayer> players;
};

TEST_F(Rooms, APlayerWalksThroughLobbyAndRoomAndBack) {
    TestPlayer& player = Connect();
    RoomClient& client = player.client;
    EXPECT_EQ(client.Region(), "eu");
    client.JoinLobby("lobby");
    Run();
    client.CreateRoom({.name = "room"});
    // The client stops being ready at the call itself, before the hub has heard of the room.
    EXPECT_FALSE(client.IsReady());
    Run();
    EXPECT_TRUE(client.IsMaster());
    client.LeaveRoom();
    Run();
    // The only player has left, and an empty room is not kept.
    EXPECT_EQ(hub.Hub().RoomCount(), 0u);
    client.Disconnect();
    Run();
    EXPECT_THAT(player.Heard(), ElementsAre("connected", "ready", "lobby", "0 rooms", "created", "joined room as 1",
                                            "left", "ready", "disconnected"));
}

TEST_F(Rooms, OfflineModeHasTheSameCallbacksAndNeedsNoHub) {
    // Any attempt to dial throws, which proves that offline mode never asks for a transport.
    TestPlayer& player =
        players.emplace_back([]() -> std::unique_ptr<Transport> { throw std::logic_error("dialled"); });
    player.client.GoOffline();
    EXPECT_TRUE(player.client.IsReady());
    player.client.CreateRoom({.name = "solo"});
    Run(100);
    player.SpawnForRoom("Bot");
    player.client.Call(Target::AllBuffered, PlacedView, "Fire", {});
    // The room's time starts at about 1 when the room is made, so 100 s later it reads 101.
    EXPECT_NEAR(player.client.Time(), 101, 0.1);
    player.client.LeaveRoom();
    Run();
    EXPECT_THAT(player.Heard(),
                ElementsAre("ready", "created", "joined solo as 1", "spawn Bot", "Fire from 1", "left", "ready"));
}

TEST_F(Rooms, ASearchFillsTheOldestRoomThatFits) {
    // Each room gets a host of its own, who takes one of its two seats. `change` spoils one trait
    // at a time, so each of the rooms before "first" has a single reason to be passed over.
    const auto host = [&](
                          std::string name, int mode, const std::function<void(RoomOptions&)>& change = [](auto&) {}) {
        RoomOptions options{std::move(name), "lobby", 2, true, true, {{"mode", mode}, {"secret", 1}}, {"mode"}};
        change(options);
        Host(options);
    };
    host("other mode", 0);
    host("closed", 1, [](RoomOptions& options) { options.isOpen = false; });
    host("hidden", 1, [](RoomOptions& options) { options.isVisible = false; });
    host("elsewhere", 1, [](RoomOptions& options) { options.lobby = "another"; });
    host("too large", 1, [](RoomOptions& options) { options.maxPlayers = 3; });
    host("first", 1);
    host("second", 1);

    const auto search = [&](std::string filter, std::string version = "1") {
        // The searcher stays where it lands. That is why the same search finds "first", then
        // "second", and then nothing: each had one free seat.
        return Answer([&](RoomClient& client) { client.JoinRandomRoom("lobby", filter, 2); }, version).at(0);
    };
    EXPECT_EQ(search("mode = 1", "2"), "search: no room matches");
    // Each room has secret = 1, but only "mode" is among the keys shown to the lobby, and a filter
    // sees no others.
    EXPECT_EQ(search("secret = 1"), "search: no room matches");
    EXPECT_EQ(search("mode = "), "search: the filter is malformed");
    EXPECT_EQ(search("mode = 1"), "joined first as 2");
    EXPECT_EQ(search("mode = 1"), "joined second as 2");
    EXPECT_EQ(search("mode = 1"), "search: no room matches");

    const auto join = [&](std::string name, std::string version = "1") {
        return Answer([&](RoomClient& client) { client.JoinRoom(name); }, version).at(0);
    };
    EXPECT_EQ(join("first"), "join: the room is full");
    EXPECT_EQ(join("closed"), "join: the room is closed");
    // Game versions are kept apart even for a join by name, while the next line shows that a
    // hidden room can be joined by name within its own version.
    EXPECT_EQ(join("hidden", "2"), "join: there is no such room");
    EXPECT_EQ(join("hidden"), "joined hidden as 2");
    EXPECT_THAT(Answer([](RoomClient& client) { client.CreateRoom({.name = "first"}); }),
                ElementsAre("create: a room of that name exists"));
    // Of the seven rooms the hidden one and the one in another lobby are not listed. Closed and
    // full rooms still are, which leaves five.
    EXPECT_THAT(Answer([](RoomClient& client) { client.JoinLobby("lobby"); }), Contains("5 rooms"));
}

// The hub refuses an update with a name that others may not be shown, and would have refused the properties with it.
TEST_F(Rooms, ANameThatCannotBeShownIsSentAsOneThatCanAndKeepsThePlayersProperties) {
    TestPlayer& master = Host();
    // In UTF-8 the letters and the first emoji take 121 + 4 = 125 bytes, and the joiner ends at
    // byte 128. With the joiner dropped as well, 125 bytes remain.
    const std::string joined = std::string(121, 'a') + "\U0001F468\u200D\U0001F469";
    const std::pair<std::string, std::string> cases[] = {
        {"\u2800\u3000", ""},
        {"\u0301Ann", "\\u{0301}Ann"},
        {joined, std::string(121, 'a') + "\U0001F468"},  // cut after the joiner, which goes too
    };
    for (const auto& [name, seen] : cases) {
        TestPlayer& guest = Connect();
        guest.client.SetNickName(name);
        guest.client.SetPlayerProperties({{"rating", 1500}});
        guest.client.JoinRoom("room");
        Settled(guest);
        const Player* shown = master.client.FindPlayer(guest.client.LocalPlayer().id);
        ASSERT_NE(shown, nullptr) << seen;
        EXPECT_EQ(shown->nickName, seen);
        // Name and properties were set before joining, so a refused name would show up here as a
        // missing rating.
        EXPECT_EQ(shown->properties.Get<int>("rating"), 1500) << seen;
    }
}

TEST_F(Rooms, ABatchOfPropertiesIsOneUpdateWhichItsWriterReadsAtOnce) {
    TestPlayer& master = Host();
    TestPlayer& guest = Connect();
    guest.client.SetNickName("Ada\nLovelace");
    guest.client.SetPlayerProperties({{"rating", 1500}});
    guest.client.JoinRoom("room");
    Settled(guest);
    EXPECT_EQ(master.client.FindPlayer(2)->nickName, "Ada\\nLovelace");
    EXPECT_EQ(master.client.FindPlayer(2)->properties.Get<int>("rating"), 1500);

    // An empty string is a value and counts as a change; a null removes its key. Both batches
    // therefore report 2 changes, and in the end the guest's properties hold only "team".
    master.client.SetRoomProperties({{"phase", 4}, {"token", ""}});
    guest.client.SetPlayerProperties({{"team", 3}, {"rating", nullptr}});
    // Read before any Run: writers see their own change without waiting for the hub.
    EXPECT_EQ(master.client.CurrentRoom().properties.Get<int>("phase"), 4);
    EXPECT_EQ(guest.client.FindPlayer(2)->properties.Get<int>("team"), 3);
    Run();
    // The two logs differ in order because each writer hears its own update at the call and the
    // other's only when it arrives.
    EXPECT_THAT(guest.Heard(), ElementsAre("2 changed 2", "room changed 2"));
    EXPECT_THAT(master.Heard(), ElementsAre("room changed 2", "2 changed 2"));
    EXPECT_TRUE(master.client.FindPlayer(2)->properties == Properties({{"team", 3}}));
}

TEST_F(Rooms, CallsReachTheirTargetsAndTheCallerAtOnce) {
    TestPlayer& master = Host();
    TestPlayer& caller = Guest();
    TestPlayer& third = Guest();
    caller.client.Call(Target::All, PlacedView, "All", {});
    caller.client.Call(Target::Others, PlacedView, "Others", {});
    caller.client.Call(Target::Master, PlacedView, "Master", {});
    caller.client.CallPlayer(3, PlacedView, "Third", {});
    caller.client.CallPlayer(2, PlacedView, "Self", {});
    master.client.Call(Target::Master, PlacedView, "Own", {});
    // Nothing has run yet, so these two were delivered locally. The check after the Run shows that
    // the hub does not send them to the caller a second time.
    EXPECT_THAT(caller.Heard(), ElementsAre("All from 2", "Self from 2"));
    Run();
    EXPECT_THAT(caller.Heard(), IsEmpty());
    // The master's call to itself comes first, although it was made last, because it never
    // travels.
    EXPECT_THAT(master.Heard(), ElementsAre("Own from 1", "All from 2", "Others from 2", "Master from 2"));
    EXPECT_THAT(third.Heard(), ElementsAre("All from 2", "Others from 2", "Third from 2"));
}

TEST_F(Rooms, ALateJoinerHearsInOrderWhatStillMattersOnceItsQueueRuns) {
    TestPlayer& master = Host();
    TestPlayer& leaver = Guest();
    // Of what follows, a late joiner should get only what still has an effect: the tank and its
    // buffered call. The shell goes together with the call buffered on it, and "Passing" was never
    // buffered.
    const int tank = master.SpawnOwn("Tank", Pack(4, "skills"));
    const int shell = master.SpawnOwn("Shell");
    master.client.Call(Target::AllBuffered, tank, "Ready", {});
    master.client.Call(Target::AllBuffered, shell, "Moot", {});
    master.client.Call(Target::All, tank, "Passing", {});
    master.client.DespawnObject(shell);
    // No player spawned view 7, so there is no spawn to cancel. The removal itself must be kept
    // and replayed, or a late joiner would still have that object.
    master.client.DespawnObject(7);
    master.streamedViewId = tank;
    // What a player spawned or buffered goes when it leaves, even a call on a view that is not its
    // own.
    leaver.SpawnOwn("Gone");
    leaver.client.Call(Target::AllBuffered, PlacedView, "Gone", {});
    leaver.client.LeaveRoom();

    TestPlayer& late = Connect();
    late.Heard();
    late.pausesOnJoining = true;
    late.client.JoinRoom("room");
    // Twice the time after which the hub drops a silent peer: a client with a stopped queue must
    // still keep its connection alive.
    Run(2 * HubSettings().silenceSeconds);
    master.client.Call(Target::Others, tank, "Meanwhile", {});
    Run();
    EXPECT_THAT(late.Heard(), ElementsAre("joined room as 3"));

    late.client.SetQueueRunning(true);
    Run();
    EXPECT_THAT(late.Heard(), ElementsAre("spawn Tank", "Ready from 1", "despawn 7", "Meanwhile from 1"));
    EXPECT_TRUE(late.objects.at(tank).data == Pack(4, "skills"));
    // The tank was streamed during the whole pause, yet only a handful of states may be waiting.
    // Delivering the full backlog would replay movement that is long out of date.
    EXPECT_THAT(late.states[tank].size(), testing::AllOf(testing::Gt(0u), testing::Lt(10u)));
}

TEST_F(Rooms, LeavingWithAStoppedQueueDropsTheRoomsMessagesAndRestartsIt) {
    TestPlayer& master = Host();
    TestPlayer& guest = Guest();
    // The tank's spawn arrives while the queue is stopped. It must not surface later, when the
    // guest is in a different room.
    guest.client.SetQueueRunning(false);
    master.SpawnOwn("Tank");
    Run();
    guest.client.LeaveRoom();
    Run();
    guest.client.CreateRoom({.name = "next"});
    Run();
    EXPECT_THAT(guest.Heard(), ElementsAre("left", "ready", "created", "joined next as 1"));
    EXPECT_TRUE(guest.client.IsQueueRunning());
}

TEST_F(Rooms, TheRoomsObjectsPassToTheNextMasterAndTheLeaversOwnGo) {
    TestPlayer& first = Host();
    TestPlayer& second = Guest();
    TestPlayer& third = Guest();
    first.SpawnOwn("Tank");
    const int bot = first.SpawnForRoom("Bot");
    // Only the master can spawn for the room; others get 0, which is no view id.
    EXPECT_EQ(second.SpawnForRoom("Bot"), 0);
    // The second player streams the bot from now on, though it is not the master yet. Nobody sees
    // those states until the first player leaves, and then the same stream is accepted without any
    // further step.
    second.streamedViewId = bot;
    Run();
    EXPECT_THAT(third.states, IsEmpty());

    first.client.Disconnect();
    Run(1);
    // The tank was the leaver's own and goes with it, while the bot belongs to the room and stays.
    // The new master is announced before the old one's departure.
    EXPECT_THAT(third.Heard(), ElementsAre("spawn Tank", "spawn Bot", "despawn Tank", "master 2", "1 left"));
    EXPECT_THAT(third.states[bot], testing::Not(IsEmpty()));
}

TEST_F(Rooms, AMasterWhoseGamePlaysKeepsItsPlaceAgainstANewcomersClaimsWithOrWithoutRoomMates) {
    // A master alone streams nothing; with a stranger in the room it streams its tank, or answers calls.
    struct Case {
        std::string room;
        double aloneFor;
        bool streams;
        bool calls;
        bool keepsPlace;
    };
    // Taken from the hub's settings, so that the test keeps its meaning when the limit is changed.
    const double silence = HubSettings().masterSilenceSeconds;
    const Case cases[] = {
        {"joined at once, streams", 1.2, true, false, true},
        {"joined late, streams", 20, true, false, true},
        {"joined late, calls", 20, false, true, true},
        {"joined late, only pings", 20, false, false, false},
    };
    for (const Case& each : cases) {
        TestPlayer& master = Host({.name = each.room, .maxPlayers = 20});
        if (each.streams) master.streamedViewId = master.SpawnOwn("Tank");
        Run(each.aloneFor);
        TestPlayer& stranger = Guest(each.room);
        // The first line captured after this must be the refusal of the stranger's claim.
        Engine::Log::ClearCaptured();
        // Claims five times a second for twice the allowed silence, so a master who keeps its
        // place does so well past the limit and not by luck of timing.
        const std::optional<double> tookOver =
            ClaimsFor(2 * silence, stranger, 0.2, each.calls ? std::vector{&master} : std::vector<TestPlayer*>{});
        EXPECT_EQ(master.client.IsMaster(), each.keepsPlace) << each.room;
        if (each.keepsPlace) {
            EXPECT_THAT(Engine::Log::Captured().at(0).text,
                        testing::HasSubstr("claimed to be master while the master still plays"));
        } else {
            // Its silence counts from the stranger's coming, not from when it was last heard alone.
            EXPECT_GE(tookOver.value_or(0), silence) << each.room;
        }
        // Both leave, so that no player or room of this case takes part in the next one.
        master.client.Disconnect();
        stranger.client.Disconnect();
        Run();
    }
}

TEST_F(Rooms, ALostMastersPlaceGoesToAPlayerOfItsMatchBeforeANewcomerThatClaimsFaster) {
    for (const bool playerPlays : {true, false}) {
        const std::string room = playerPlays ? "player plays" : "player is gone too";
        TestPlayer& master = Host({.name = room, .maxPlayers = 20});
        TestPlayer& player = Guest(room);
        TestPlayer& stranger = Guest(room);
        master.frozen = true;
        player.frozen = !playerPlays;
        // The player is asked to call every three seconds in both rounds; only when it is not
        // frozen does that mark it as playing, and only then must the stranger's claims fail
        // throughout.
        const std::optional<double> strangerTookOver =
            ClaimsFor(2 * HubSettings().masterSilenceSeconds, stranger, 0.2, {&player});
        EXPECT_EQ(strangerTookOver.has_value(), !playerPlays) << room;
        if (playerPlays) {
            // The player claims at its watchdog's time, and sends the master that it replaced away.
            player.client.ClaimMaster();
            Run();
            EXPECT_TRUE(player.client.IsMaster()) << room;
            // The replaced master made the room and so has id 1. Three were in the room, which
            // leaves the two counted below.
            EXPECT_TRUE(player.client.CloseConnection(1));
            Run();
            EXPECT_EQ(player.client.CurrentRoom().PlayerCount(), 2) << room;
        }
        for (TestPlayer* each : {&master, &player, &stranger}) {
            each->frozen = false;
            each->client.Disconnect();
        }
        Run();
    }
}

TEST_F(Rooms, AMasterSendsAwayOnlyThoseWhoCameAfterItAndTheMasterWhosePlaceItClaimed) {
    // Ids are 1 for the first, 2 for the second and 3 for the third; the unnamed guest is 4 and is
    // the only one who came after the third.
    TestPlayer& first = Host({.name = "room", .maxPlayers = 4, .properties = {{"phase", 1}}});
    TestPlayer& second = Guest();
    TestPlayer& third = Guest();
    Guest();

    // A master handed its place cannot send away those who came before it.
    EXPECT_TRUE(first.client.HandOverMaster(3));
    Run();
    Engine::Log::ClearCaptured();
    // True says only that the client let the request go. The hub refuses both, as the unchanged
    // player count and the two log lines show.
    for (const int earlier : {1, 2}) EXPECT_TRUE(third.client.CloseConnection(earlier));
    Run();
    EXPECT_EQ(third.client.CurrentRoom().PlayerCount(), 4);
    ASSERT_EQ(Engine::Log::Captured().size(), 2u);
    EXPECT_THAT(Engine::Log::Captured()[0].text, testing::HasSubstr("sent away a player who came before it"));

    // One that claims the place of a master gone silent may send that one away, but nobody else who came before it.
    first.frozen = second.frozen = true;
    // Hands the place to a player who is frozen, which makes a silent master whose place can then
    // be claimed. Without the claim, the third player would have no right to send away number 1.
    EXPECT_TRUE(third.client.HandOverMaster(1));
    Run();
    // Claims every half second until one is granted, with a second to spare after the silence
    // limit.
    EXPECT_EQ(ClaimsFor(HubSettings().masterSilenceSeconds + 1, third, 0.5).has_value(), true);
    EXPECT_THAT(third.Heard(), Contains("master 3"));
    // Number 2 came earlier and is not the replaced master, so it stays. Number 4 came later and
    // number 1 was replaced, so both go, leaving 2 and 3.
    EXPECT_TRUE(third.client.CloseConnection(2));
    EXPECT_TRUE(third.client.CloseConnection(4));
    EXPECT_TRUE(third.client.CloseConnection(1));
    Run();
    std::vector<int> left;
    for (const Player& player : third.client.CurrentRoom().players) left.push_back(player.id);
    EXPECT_THAT(left, ElementsAre(2, 3));

    // A master may give its place away at any time.
    second.frozen = false;
    EXPECT_TRUE(third.client.HandOverMaster(2));
    Run();
    EXPECT_TRUE(second.client.IsMaster());
}

TEST_F(Rooms, OneOfTwoClaimantsReplacesASilentMasterAndCanSendItAway) {
    TestPlayer& old = Host({.name = "room", .maxPlayers = 3, .properties = {{"phase", 1}}});
    TestPlayer& second = Guest();
    TestPlayer& third = Guest();
    old.frozen = true;
    Run(HubSettings().masterSilenceSeconds);
    // Both claims are sent before anything runs, so they meet at the hub in the same turn. Either
    // may win; the test only asks that exactly one change of master is heard.
    second.client.ClaimMaster();
    third.client.ClaimMaster();
    Run();
    const int masterId = third.client.MasterId();
    EXPECT_THAT(third.Heard(), ElementsAre(fmt::format("master {}", masterId)));

    // What the old master does before it hears the news is undone.
    old.client.SetQueueRunning(false);
    old.frozen = false;
    old.client.SetRoomProperties({{"phase", 2}});
    old.SpawnForRoom("Bot");
    old.client.SetQueueRunning(true);
    Run();
    // The client had already applied both changes locally, so they must be taken back there as
    // well: the phase returns to 1 and the bot disappears. The other player hears of neither.
    EXPECT_EQ(old.client.CurrentRoom().properties.Get<int>("phase"), 1);
    EXPECT_THAT(old.objects, IsEmpty());
    EXPECT_THAT(third.Heard(), IsEmpty());

    // Drops what the correction caused, so that only the dismissal remains to be compared.
    old.Heard();
    (masterId == 2 ? second : third).client.CloseConnection(1);
    Run();
    EXPECT_THAT(old.Heard(), ElementsAre("lost", "left", "disconnected"));
}

TEST_F(Rooms, OnABadLineCallsArriveStatesKeepTheirOrderAndClocksAgree) {
    TestPlayer& master = Host();
    // Joined through Connect and not Guest, so the master's log is not emptied and begins with "2
    // entered".
    TestPlayer& far = Connect("1", {.delay = 0.15, .loss = 0.3f});
    far.client.JoinRoom("room");
    Run(1);
    // The spawn and the call are sent reliably and must arrive in spite of the losses. Only the
    // states are sequenced packets, which the line may drop.
    far.streamedViewId = far.SpawnOwn("Tank");
    far.client.Call(Target::Master, PlacedView, "Hit", {});
    Run(10);

    EXPECT_THAT(master.Heard(), ElementsAre("2 entered", "spawn Tank", "Hit from 2"));
    const std::vector<Array>& states = master.states[far.streamedViewId];
    const auto number = [](const Array& state) { return state.at(0).Or(0); };
    EXPECT_TRUE(std::ranges::is_sorted(states, {}, number));
    // The last state received is numbered near 150, which is 10 s at about 15 states a second.
    // With 30% lost some 105 should arrive, so fewer than 135 shows that packets really went
    // missing.
    EXPECT_NEAR(number(states.back()), 150, 8);
    EXPECT_LT(states.size(), 135u);
    // The hub has run for 200 days, and the time still fits a float.
    EXPECT_NEAR(static_cast<float>(far.client.Time()), master.client.Time(), 0.04);
    // The runs since the room was made add up to 0.3 + 0.9 + 1 + 10 = 12.2 s, and a room's time
    // starts at about 1.
    EXPECT_NEAR(master.client.Time(), 13.2, 0.3);
}

TEST_F(Rooms, APeerCanNeitherPoseAsAnotherNorTouchWhatIsNotItsOwn) {
    TestPlayer& master = Host();
    TestPlayer& witness = Guest();
    const int tank = master.SpawnOwn("Tank");
    Rogue rogue = RogueInRoom();
    // The first id of the block that belongs to player 3, the rogue. The spawns below use it with
    // a wrong owner or a bad name, so that the id itself is not the reason for the refusal.
    const int ownId = 3 * ViewIdsPerBlock;

    Engine::Log::ClearCaptured();
    // The hub must log as many lines as there are entries here, so a new entry has to be one that
    // is refused with a single line and does not get the rogue dropped.
    const Wire::Request offences[] = {
        Wire::Hello{},
        Wire::CreateRoom{{.name = "second"}},
        Wire::Kick{1},
        Wire::HandOver{3},
        Wire::RoomUpdate{},
        Wire::Despawn{tank},
        Wire::Despawn{PlacedView},
        Wire::Call{.viewId = tank, .name = "Hit", .arguments = Pack(std::numeric_limits<float>::infinity())},
        Wire::Call{.viewId = tank, .name = "Huge", .arguments = Array(9, std::string(1000, 'x'))},
        Wire::Call{.viewId = tank, .name = "two\nlines"},
        Wire::PlayerUpdate{.nickName = "two\nlines"},
        Wire::PlayerUpdate{.nickName = "Ann\xE2\x80\xAE"},
        Wire::PlayerUpdate{.changes = {{"T\xC2\x85", 1}}},
        Wire::PlayerUpdate{.changes = {{"a", std::string(1024, 'x')}, {"b", std::string(1024, 'x')}}},
        Spawn{tank + 1, 3, "Tank"},
        Spawn{ownId, 1, "Tank"},
        Spawn{ownId, NoPlayer, "Bot"},
        Spawn{ownId, 3, "../../etc/passwd"},
    };
    for (const Wire::Request& offence : offences) rogue.Send(offence);
    // These three are not counted as offences. The state for another's tank is dropped without a
    // log line, and the other two go through under the rogue's real id, 3, whatever sender or
    // player they name.
    rogue.Send(Wire::State{tank, Pack(1)});
    rogue.Send(Wire::Call{.senderId = 1, .viewId = tank, .name = "Posing"});
    rogue.Send(Wire::PlayerUpdate{.playerId = 1, .changes = {{"team", 1}}});
    Run();

    EXPECT_THAT(witness.Heard(), ElementsAre("Posing from 3", "3 changed 1"));
    EXPECT_THAT(witness.states, IsEmpty());
    EXPECT_EQ(Engine::Log::Captured().size(), std::size(offences));
}

TEST_F(Rooms, AHoarderUsesUpOnlyItsOwnShareAndAFlooderIsDropped) {
    TestPlayer& master = Host();
    Rogue rogue = RogueInRoom();
    // Ids run upwards from the rogue's own block, as player 2, so the refusal comes from the full
    // share and not from a wrong id.
    const int kept = FillShare(rogue, [](int i) { return Spawn{2 * ViewIdsPerBlock + i, 2, "Junk"}; });
    master.SpawnOwn("Tank");
    // A newcomer is given all of the junk that was kept plus the master's tank, so the full share
    // of one player did not stop another from spawning.
    EXPECT_EQ(std::ssize(Guest().objects), kept + 1);

    // About 2 MB in one moment, far from what a game sends. The sender is dropped, and its junk
    // goes with it, leaving only the tank.
    for (int i = 0; i < 2000; ++i)
        rogue.Send(Wire::Call{.viewId = PlacedView, .arguments = Pack(std::string(1000, 'x'))});
    Run();
    EXPECT_THAT(master.Heard(), Contains("2 left"));
    EXPECT_EQ(master.objects.size(), 1u);
}

TEST_F(Rooms, AFullRoomOfHoardersLeavesAtOnce) {
    // Each fills its share with the smallest calls there are, all on one view; the room then empties in one go.
    std::vector<Rogue> hoarders;
    for (int i = 0; i < Wire::MaxRoomPlayers; ++i) {
        Rogue& rogue = hoarders.emplace_back(hub.Dial());
        rogue.Send(Wire::Hello{.gameVersion = "1"});
        // The first creates the room and the others join it. The run after each makes sure that
        // the room exists before the next one asks for it.
        rogue.Send(i == 0 ? Wire::Request(Wire::CreateRoom{{.name = "room", .maxPlayers = Wire::MaxRoomPlayers}})
                          : Wire::Request(Wire::JoinRoom{"room"}));
        Run(0.1);
    }
    for (Rogue& rogue : hoarders)
        FillShare(rogue, [](int) { return Wire::Call{.route = Wire::Route::OthersBuffered, .viewId = PlacedView}; });
    // Filling a share gets requests refused but must not cost a peer its connection, or the room
    // would not be full for what follows.
    EXPECT_EQ(hub.Hub().PeerCount(), hoarders.size());

    for (Rogue& rogue : hoarders) rogue.transport.reset();
    // A tenth of a second is a few turns of the hub. The clean-up has to fit in them and cannot be
    // spread over a longer time.
    Run(0.1);
    // Both counts are unsigned, so a sum of 0 means that both are 0.
    EXPECT_EQ(hub.Hub().PeerCount() + hub.Hub().RoomCount(), 0u);
}

TEST_F(Rooms, ASearchIsChargedForTheComparisonsThatItCauses) {
    const std::vector<Rogue> hosts = HostsInLobby(500);
    Run(0.1);
    ASSERT_EQ(hub.Hub().RoomCount(), hosts.size());

    // A filter of a hundred comparisons that are all made for every room.
    std::string costly = "C1 = 1";
    while (costly.size() < 1000) costly += " OR C1 = 1";
    // The filter ends up with 101 comparisons, and as each room has C1 = 0 none of them settles
    // the OR early. One search over 500 rooms makes 50,500 comparisons, and twenty make about a
    // million.
    Rogue searcher{hub.Dial()};
    searcher.Send(Wire::Hello{.gameVersion = "1"});
    for (int i = 0; i < 20; ++i) searcher.Send(Wire::JoinRandomRoom{"lobby", costly, 20});
    Run(0.1);
    // Only the hosts are left: the searcher was dropped for the cost of its searches, although it
    // sent just twenty small requests.
    EXPECT_EQ(hub.Hub().PeerCount(), hosts.size());

    // The game's own search, made as often as the game makes it, costs far less.
    TestPlayer& player = Connect();
    player.Heard();
    for (int i = 0; i < 7; ++i) player.client.JoinRandomRoom("lobby", "C1 = 1 AND C0 = 3 AND C7 = 0 AND C6 <= 1", 20);
    Run();
    EXPECT_THAT(player.Heard(), testing::Each("search: no room matches"));
    EXPECT_TRUE(player.client.IsConnected());
}

// What a peer asks beyond its share of a turn waits for the turns that follow: one who asks little is answered at once
// however much another has asked in the same moment, and the other is answered in full in the end.
TEST_F(Rooms, APeerWhoAsksMuchHoldsUpNoneWhoAsksLittle) {
    const std::vector<Rogue> hosts = HostsInLobby(100);
    Rogue searcher{hub.Dial()};
    Rogue pinger{hub.Dial()};
    for (Rogue* rogue : {&searcher, &pinger}) rogue->Send(Wire::Hello{.gameVersion = "1"});
    Run(0.1);
    // Empties the rogue's queue and counts the messages that `isWanted` accepts. Messages of other
    // kinds are lost to later calls, and ones that cannot be decoded are skipped. Returning true
    // keeps the decoding going to the end of the packet.
    const auto heard = [](Rogue& rogue, auto isWanted) {
        int count = 0;
        for (const TransportEvent& event : rogue.transport->Receive()) {
            Wire::DecodeEvents(event.packet, [&](std::optional<Wire::Event> message) {
                count += message && std::visit(isWanted, *message);
                return true;
            });
        }
        return count;
    };
    const auto failedSearches = [](const auto& message) {
        return std::is_same_v<std::decay_t<decltype(message)>, Wire::JoinFailed>;
    };
    const auto pongs = [](const auto& message) { return std::is_same_v<std::decay_t<decltype(message)>, Wire::Pong>; };
    // Discards what came in answer to the Hello, so that the counts below start from nothing.
    heard(searcher, failedSearches);
    heard(pinger, pongs);

    // Each search looks at every room and finds none, and together they cost about half of the searcher's burst.
    constexpr int Searches = 30;
    for (int i = 0; i < Searches; ++i) searcher.Send(Wire::JoinRandomRoom{"lobby", "C1 = 1", 20});
    pinger.Send(Wire::Ping{.clientTime = 7});
    // A single turn of the hub and not a Run, since the test is about what is answered within one
    // turn.
    hub.Update(now += 0.01);
    EXPECT_EQ(heard(pinger, pongs), 1);
    const int answeredAtOnce = heard(searcher, failedSearches);
    EXPECT_GT(answeredAtOnce, 0);
    // Between 1 and 6 of the 30 searches: some are served at once and the rest wait. The searches
    // were sent before the ping, which was answered in the same turn all the same.
    EXPECT_LT(answeredAtOnce, Searches / 4);

    Run();
    // Waiting must not lose anything: the answers from the first turn and the later ones add up to
    // the full 30.
    EXPECT_EQ(answeredAtOnce + heard(searcher, failedSearches), Searches);
    EXPECT_EQ(hub.Hub().PeerCount(), hosts.size() + 2);
}

TEST_F(Rooms, AJoinerPaysForWhatItIsSentToCatchUp) {
    TestPlayer& master = Host({.name = "room", .maxPlayers = 3});
    Rogue hoarder = RogueInRoom();
    // The buffered calls carry 900 characters each, so a short join request makes the hub send a
    // large replay.
    FillShare(hoarder, [](int) {
        return Wire::Call{
            .route = Wire::Route::OthersBuffered, .viewId = PlacedView, .arguments = Pack(std::string(900, 'x'))};
    });

    Rogue looper{hub.Dial()};
    looper.Send(Wire::Hello{.gameVersion = "1"});
    Run(0.1);
    // Joins and leaves in one go and returns the bytes received in the tenth of a second after it.
    // The leaving frees the seat for the next round.
    const auto joinAndLeave = [&] {
        looper.Send(Wire::JoinRoom{"room"});
        looper.Send(Wire::LeaveRoom{});
        Run(0.1);
        std::size_t bytes = 0;
        for (const TransportEvent& event : looper.transport->Receive()) bytes += event.packet.size();
        return bytes;
    };
    const std::size_t replay = joinAndLeave();
    std::size_t sent = 0;
    // Fifty rounds of 0.1 s make the 5 s in the limit below. If joining were free, the looper
    // could get close to fifty full replays in that time.
    for (int i = 0; i < 50; ++i) sent += joinAndLeave();
    // After the first, it gets what it has paid off in the 5 s since, at the rate at which an allowance refills.
    const double paidFor = static_cast<double>(replay) + 5 * HubSettings().bytesPerSecond;
    // The replay must be large, or the limit below would hold without any charge being made.
    EXPECT_GT(replay, 20'000u);
    EXPECT_LT(static_cast<double>(sent), paidFor);
    EXPECT_TRUE(master.client.InRoom());
}

TEST_F(Rooms, AJoinerIsCaughtUpWithAllThatOthersKeptAndPlaysOnAtOnce) {
    // Strangers fill a room of twenty with all that the hub keeps for them: more than a joiner's whole burst.
    TestPlayer& master =
        Host({.name = "room", .lobby = "lobby", .maxPlayers = 20, .properties = {{"C1", 1}}, .lobbyKeys = {"C1"}});
    std::vector<Rogue> strangers;
    int kept = 0;
    // Eighteen strangers and the master take 19 of the 20 seats, which leaves the last one for the
    // joiner.
    for (int i = 0; i < 18; ++i) {
        kept += FillShare(strangers.emplace_back(RogueInRoom()), [](int) {
            return Wire::Call{.route = Wire::Route::OthersBuffered,
                              .viewId = PlacedView,
                              .name = "Hoard",
                              .arguments = Pack(std::string(900, 'x'))};
        });
    }
    master.Heard();
    // Counts only the text of the calls. Were it less than a burst, the joiner could pay for the
    // replay at once and the test would show nothing.
    ASSERT_GT(kept * 900.0, HubSettings().burstBytes);

    // A searcher joins, and as soon as it is in sends what a game sends on arriving: its properties, its tank and a
    // burst of buffered calls.
    TestPlayer& joiner = Connect();
    joiner.client.JoinRandomRoom("lobby", "C1 = 1", 20);
    // Goes one step at a time, for at most a second, so that the joiner acts in the very step
    // after it gets in, while the replay has only just been charged to it.
    for (int frame = 0; frame < 30 && !joiner.client.InRoom(); ++frame) Run(1.0 / 30);
    ASSERT_TRUE(joiner.client.InRoom());
    joiner.client.SetPlayerProperties({{"R", true}});
    const int tank = joiner.SpawnOwn("tanks/t1");
    for (int i = 0; i < 50; ++i)
        joiner.client.Call(Target::OthersBuffered, tank, "Arrive", Pack(std::string(900, 'y')));
    Run(2);

    EXPECT_TRUE(joiner.client.InRoom());
    // Nothing of the backlog may be left out: the joiner hears as many of these calls as the hub
    // said it kept from the strangers together.
    EXPECT_EQ(std::ranges::count_if(joiner.Heard(), [](const std::string& line) { return line.starts_with("Hoard"); }),
              kept);
    const std::vector<std::string> heard = master.Heard();
    EXPECT_THAT(heard, Contains("spawn tanks/t1"));
    // The joiner's own fifty calls must arrive as well, so the cost of its catching up does not
    // swallow or block what it sends.
    EXPECT_EQ(std::ranges::count(heard, fmt::format("Arrive from {}", joiner.client.LocalPlayer().id)), 50);
    // The strangers, the master and the joiner: nobody was dropped.
    EXPECT_EQ(hub.Hub().PeerCount(), strangers.size() + 2);
}

TEST_F(Rooms, ARoomWithFreeSeatsStaysOpenHoweverManyHaveComeAndGone) {
    TestPlayer& master = Host();
    std::vector<Rogue> loopers;
    for (int i = 0; i < 20; ++i) {
        Rogue& looper = loopers.emplace_back(hub.Dial());
        looper.Send(Wire::Hello{.gameVersion = "1"});
    }
    // Until every id that the wire can carry has been given out.
    for (int round = 0; round < Wire::MaxPlayerId / std::ssize(loopers); ++round) {
        for (Rogue& looper : loopers) {
            looper.Send(Wire::JoinRoom{"room"});
            looper.Send(Wire::LeaveRoom{});
        }
        Run(0.2);
        // Throws the answers away so that they do not pile up over the many rounds.
        for (Rogue& looper : loopers) looper.transport->Receive();
    }
    // If loopers had been dropped on the way, fewer ids would have been used and the checks below
    // would mean little.
    ASSERT_EQ(hub.Hub().PeerCount(), loopers.size() + 1);

    // The lowest free id: the master holds the first.
    TestPlayer& late = Guest();
    EXPECT_EQ(late.client.LocalPlayer().id, 2);
    EXPECT_NE(master.client.FindPlayer(2), nullptr);
    EXPECT_EQ(Guest().client.LocalPlayer().id, 3);
}

// On a lossy link a hurried client's pings and states can come before its Hello, which is sent again; anything else
// before a Hello is a stranger's, and a peer that never says hello goes at its deadline whatever it sends.
TEST_F(Rooms, OnlyPingsAndStatesMayComeBeforeAHello) {
    const struct {
        std::vector<Wire::Request> early;
        bool stays;
    } cases[] = {
        {{Wire::Ping{}, Wire::State{PlacedView, {}}, Wire::Ping{}}, true},
        {{Wire::Ping{}, Wire::JoinLobby{}}, false},
        {{Wire::Call{.viewId = PlacedView, .name = "Hit"}}, false},
    };
    for (const auto& [early, stays] : cases) {
        Rogue rogue{hub.Dial()};
        // The early requests travel as one packet, so the hub sees them together and in this
        // order, before the Hello sent later.
        Bytes packet;
        for (const Wire::Request& request : early) {
            const Bytes bytes = Wire::EncodeRequest(request);
            packet.insert(packet.end(), bytes.begin(), bytes.end());
        }
        rogue.SendBytes(packet);
        Run(0.1);
        rogue.Send(Wire::Hello{.gameVersion = "1"});
        rogue.Send(Wire::JoinLobby{});
        Run(0.1);
        // A peer that was refused stays out even though a proper Hello follows. One that stays has
        // to have its early pings and state ignored and its Hello accepted.
        EXPECT_EQ(hub.Hub().PeerCount(), stays ? 1u : 0u) << early.size() << " early requests";
        rogue.transport.reset();
        Run(0.1);
    }

    Rogue pinger{hub.Dial()};
    // Pings all the way to half a second past the deadline, which shows that traffic does not
    // extend the time allowed for a Hello.
    for (const double deadline = now + HubSettings{}.helloSeconds + 0.5; now < deadline; Run(0.1))
        pinger.Send(Wire::Ping{});
    EXPECT_EQ(hub.Hub().PeerCount(), 0u);
}

TEST_F(Rooms, APeerThatDropsOrStallsAtAnyStageLeavesNothingBehind) {
    const Wire::Request steps[] = {Wire::Hello{}, Wire::JoinLobby{}, Wire::CreateRoom{{.name = "room"}},
                                   Spawn{ViewIdsPerBlock, 1, "Tank"}};
    const HubSettings limits;
    // Indexed by the number of steps taken, so it needs one entry more than `steps`: before the
    // Hello, after it, and then the silence limit from the lobby onwards. A new step needs a
    // deadline here too.
    const double deadlines[] = {limits.helloSeconds, limits.settleSeconds, limits.silenceSeconds, limits.silenceSeconds,
                                limits.silenceSeconds};
    for (const bool stalls : {false, true}) {
        for (std::size_t taken = 0; taken <= std::size(steps); ++taken) {
            Rogue rogue{hub.Dial()};
            for (const Wire::Request& step : std::span(steps).first(taken)) rogue.Send(step);
            // One second before the deadline the peer must still be there. A stalling one then
            // gets 2 s, which ends a second past the deadline, while a dropped connection has to
            // be cleared within 0.1 s.
            Run(deadlines[taken] - 1);
            EXPECT_EQ(hub.Hub().PeerCount(), 1u);
            if (!stalls) rogue.transport.reset();
            Run(stalls ? 2 : 0.1);
            EXPECT_EQ(hub.Hub().PeerCount() + hub.Hub().RoomCount(), 0u) << taken << " steps, stalls: " << stalls;
        }
    }
}

}  // namespace
}  // namespace Net
