#include <cfloat>
#include <climits>
#include <random>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/network/IStateStream.h"
#include "game/framework/network/NetBehaviour.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/tanks/shots/ShotSpawnData.h"
#include "tests/scenarios/OnlineMatch.h"

namespace Quorval {
namespace {

using namespace Battle;

constexpr float Huge = FLT_MAX;

/// Values of the same type that a careless reader trips on: out of any range, or also plausible but unexpected.
Net::Array Extremes(const Net::Value& value, bool plausible) {
    const auto with = [plausible](Net::Array wild, Net::Array tame) {
        if (plausible) std::ranges::move(tame, std::back_inserter(wild));
        return wild;
    };
    if (value.If<int>()) return with({INT_MIN, INT_MAX, 1'000'000}, {-1, 1});
    if (value.If<float>()) return with({-Huge, Huge}, {-1.f, FLT_TRUE_MIN});
    if (value.If<double>()) return with({-DBL_MAX, DBL_MAX}, {-1.0});
    if (const bool* flag = value.If<bool>()) return with({}, {!*flag});
    if (value.If<std::string>()) return with({std::string(1000, 'x'), "../../Settings/GameSettings"}, {"", "{}%s%n"});
    if (value.If<Vec3>()) return {Vec3{Huge, -Huge, Huge}, Vec3{-1e30f}};
    if (value.If<Quat>()) return {Quat{0, 0, 0, 0}, Quat{Huge, -Huge, Huge, Huge}};
    if (value.If<std::vector<int>>())
        return with({std::vector<int>{INT_MIN, INT_MAX}, std::vector<int>(300, INT_MAX)}, {std::vector<int>{}});
    if (value.If<std::vector<float>>())
        return with({std::vector<float>{-Huge, Huge}, std::vector<float>(300, Huge)}, {std::vector<float>{}});
    if (value.If<Net::Array>())
        return {Net::Array{}, Net::Pack(INT_MIN, -Huge, "x"), Net::Array(300, INT_MAX),
                Net::Pack(Net::Pack(Net::Array{}))};
    return {INT_MAX, -Huge, "x", Net::Array{}};  // An optional that was empty.
}

/// The same arguments with one thing wrong: too few or too many, one of another type, or one at an extreme, also
/// within a nested array.
std::vector<Net::Array> Variants(const Net::Array& form, bool plausible = true, int depth = 1) {
    std::vector<Net::Array> variants{{}, form, form};
    if (!form.empty()) variants[1].pop_back();
    variants[2].emplace_back(0);
    const auto with = [&](std::size_t index, Net::Value value) {
        variants.push_back(form);
        variants.back()[index] = std::move(value);
    };
    for (std::size_t index = 0; index < form.size(); ++index) {
        with(index, form[index].If<std::string>() ? Net::Value(7) : Net::Value("7"));
        with(index, {});
        for (Net::Value& extreme : Extremes(form[index], plausible)) with(index, std::move(extreme));
        if (const Net::Array* items = form[index].If<Net::Array>(); items && depth > 0) {
            for (Net::Array& inner : Variants(*items, plausible, depth - 1)) with(index, std::move(inner));
        }
    }
    std::erase(variants, form);
    return variants;
}

/// A number that cannot travel, in place of the first one: the wire refuses it, so each must go in a packet of its own.
std::vector<Net::Array> NonFinite(const Net::Array& form) {
    const auto first = std::ranges::find_if(
        form, [](const Net::Value& value) { return value.If<float>() || value.If<double>() || value.If<Vec3>(); });
    if (first == form.end()) return {};
    std::vector<Net::Array> variants;
    for (const float number : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        Net::Array variant = form;
        variant[first - form.begin()] = first->If<Vec3>() ? Net::Value(Vec3{number}) : Net::Value(number);
        variants.push_back(std::move(variant));
    }
    return variants;
}

/// Whether the network would create an object from this template, judged from the files as the loader reads them.
bool IsNetworked(const std::string& path, int depth = 0) {
    const std::optional<Json> file = Resources::ReadJson(path, Template::Extension);
    if (!file || !file->IsObject() || depth > 8) return false;
    if (file->Find("NetView")) return true;
    const std::optional<Json> base = file->Find("include");
    return base && base->IsString() && IsNetworked(base->String(), depth + 1);
}

/// A client of the room that speaks the protocol and nothing of the game. It learns the shapes of calls, spawn data
/// and states from what the real clients send, and the calls that the game answers from the scene's own tables.
class HostilePeer final : Net::RoomListener, Net::ObjectListener {
public:
    explicit HostilePeer(const ServerProcess& server)
        : client(*this, *this, Net::RoomClient::DiallerFor("127.0.0.1", server.Port())) {}

    void Join(Player& player) {
        client.Connect(ApplicationSettings::Instance().appVersionNet);
        Await(
            player, [&] { return client.IsReady(); }, "the hostile peer to connect");
        client.JoinRoom(Use<Network>().CurrentRoom().name);
        Await(
            player, [&] { return client.InRoom(); }, "the hostile peer to join");
        Frames(player, 10);
    }

    void Await(Player& player, const std::function<bool()>& condition, std::string_view what) {
        player.Await([&] { return Update(), condition(); }, what);
    }
    /// Both sides run for a few frames, and whatever was sent goes out.
    void Frames(Player& player, int count) {
        for (int frame = 0; frame < count; ++frame) {
            Update();
            player.Step();
        }
    }

    /// Every call that any behaviour of a networked object answers, on an object of each controller: the room's,
    /// another player's and this peer's own. As master, only the master's own calls, with values out of any range: a
    /// master may well kill a tank or end the match with plausible ones.
    void CallEverything(Player& player) {
        const bool asMaster = client.IsMaster();
        std::set<std::tuple<std::string, std::string, int>> sent;
        int count = 0;
        for (NetView* view : Scenes::Top().GetAllBelow<NetView>(true)) {
            if (view->Id() == 0 || NetView::Find(view->Id()) != view) continue;
            for (NetBehaviour* behaviour : view->Self().GetAllBelow<NetBehaviour>(true)) {
                if (behaviour->View() != view) continue;
                for (const RpcTable::Entry& rpc : behaviour->Rpcs().Entries()) {
                    if (asMaster && rpc.rule != RpcRule::FromMaster) continue;
                    const std::string kind{TypeName(typeid(*behaviour))};
                    if (!sent.emplace(kind, rpc.name, view->ControllerId()).second) continue;
                    std::vector<Net::Array> variants = Variants(rpc.form, !asMaster);
                    if (!asMaster) variants.push_back(rpc.form);
                    if (const auto heard = calls.find(rpc.name); heard != calls.end()) {
                        if (!asMaster) variants.push_back(heard->second);
                        std::ranges::move(Variants(heard->second, !asMaster), std::back_inserter(variants));
                    }
                    for (const Net::Array& arguments : variants) {
                        client.Call(++count % 4 ? Net::Target::Others : Net::Target::Master, view->Id(), rpc.name,
                                    arguments);
                        if (count % 64 == 0) Frames(player, 1);
                    }
                    for (const Net::Array& arguments : NonFinite(rpc.form)) {
                        if (nonFiniteSent++ < 12) {
                            client.Call(Net::Target::Others, view->Id(), rpc.name, arguments);
                            Frames(player, 1);
                        }
                    }
                }
            }
        }
        for (const int viewId : {0, -1, INT_MAX, 1'000'000}) client.Call(Net::Target::Others, viewId, "FireRPC", {});
        for (NetView* view : Scenes::Top().GetAllBelow<NetView>()) {
            if (view->Id() != 0) client.Call(Net::Target::Others, view->Id(), "NoSuchRPC", Net::Pack(1));
        }
        Frames(player, 3);
        EXPECT_GT(count, asMaster ? 100 : 1000);
    }

    /// An object of each networked template, with the spawn data that real clients send and broken forms of it.
    std::vector<int> SpawnEverything(Player& player) {
        std::vector<Net::Array> forms{{}, Net::Pack(INT_MIN), Net::Pack("x", Huge), Net::Pack(Net::Array(300, -1))};
        for (const auto& [path, data] : spawnData) {
            forms.push_back(data);
            std::vector<Net::Array> variants = Variants(data);
            std::ranges::shuffle(variants, random);
            variants.resize(std::min<std::size_t>(variants.size(), 12));
            std::ranges::move(variants, std::back_inserter(forms));
        }
        std::vector<std::string> paths{"", "Nowhere/Nothing", "../content/Tanks/Shared/Tank", "Settings/GameSettings"};
        std::ranges::copy_if(Resources::List("", Template::Extension), std::back_inserter(paths),
                             [](const std::string& path) { return IsNetworked(path); });
        EXPECT_GT(paths.size(), 20);

        std::vector<int> spawned;
        std::uniform_int_distribution<std::size_t> someForm(0, forms.size() - 1);
        const Vec3 place = Mode().GetGameInfoById(HostId)->CurrentTank()->TankObject().Position() + Vec3{0, 30, 0};
        for (const std::string& path : paths) {
            // One with its own data and one thing wrong, where a real client has sent such an object.
            const auto own = spawnData.find(path);
            std::vector<Net::Array> ownVariants =
                own == spawnData.end() ? std::vector<Net::Array>{} : Variants(own->second);
            for (int each = 0; each < 3; ++each) {
                const Net::Array& data = each == 0 && !ownVariants.empty() ? ownVariants[random() % ownVariants.size()]
                                                                           : forms[someForm(random)];
                const int viewId = client.SpawnObject({.ownerId = client.LocalPlayer().id,
                                                       .path = path,
                                                       .position = place + Vec3{each * 5.f, 0, 0},
                                                       .data = data});
                if (viewId != 0) spawned.push_back(viewId);
            }
            Frames(player, 1);
        }
        Frames(player, 5);
        return spawned;
    }

    /// Each record heard, in each of its shapes, and broken forms of it, for one of this peer's objects of each kind
    /// of stream.
    void StreamEverything(Player& player, std::vector<int> viewIds) {
        // A projectile that streams its pose lasts only for its flight, and one made from a broken form may never
        // have flown; so one is fired now, as a real client fires it: slowly, high above the battle.
        const Vec3 above = Mode().GetGameInfoById(HostId)->CurrentTank()->TankObject().Position() + Vec3{0, 40, 0};
        const ShotSpawnData seeker{.damage = 1, .speed = 5, .lifeTime = 30, .abilityData = Net::Pack(30.f, 1.f, 1.f)};
        viewIds.push_back(client.SpawnObject({.ownerId = client.LocalPlayer().id,
                                              .path = "Bullets/SeekerShell/SeekerShell",
                                              .position = above,
                                              .data = seeker.Serialize()}));
        Frames(player, 3);
        std::vector<Net::Array> records{{}, Net::Pack(INT_MIN), Net::Array(300, Huge)};
        std::set<std::vector<std::size_t>> shapes;
        for (const auto& [viewId, record] : states) {
            std::vector<std::size_t> shape;
            for (const Net::Value& value : record) shape.push_back(value.Stored().index());
            if (!shapes.insert(shape).second) continue;
            records.push_back(record);
            std::ranges::move(Variants(record), std::back_inserter(records));
        }
        std::map<std::string, int> streams;
        for (const int viewId : viewIds) {
            const NetView* view = NetView::Find(viewId);
            if (const IStateStream* stream = view ? view->Self().Get<IStateStream>() : nullptr)
                streams.try_emplace(std::string{TypeName(typeid(*stream))}, viewId);
        }
        EXPECT_GE(streams.size(), 2);
        for (std::size_t index = 0; const Net::Array& record : records) {
            for (const auto& [kind, viewId] : streams) client.SendState(viewId, record);
            if (++index % 8 == 0) Frames(player, 1);
        }
        Frames(player, 3);
    }

    /// This peer's own properties, every one that the others have, with every wrong type in turn.
    void SetEveryPlayerProperty(Player& player) {
        std::set<std::string> keys{"", "unknown"};
        for (const Net::Player& other : client.OtherPlayers()) {
            for (const auto& [key, value] : other.properties) keys.insert(key);
        }
        for (const Net::Value& junk : Extremes(Net::Value(), true)) {
            Net::Properties changes;
            for (const std::string& key : keys) changes.Set(key, junk);
            client.SetPlayerProperties(changes);
            Frames(player, 3);
        }
        for (const Net::Value& junk : Net::Array{INT_MIN, -1, Net::Array(20, INT_MAX), std::vector<int>{INT_MIN}}) {
            Net::Properties changes;
            for (const std::string& key : keys) changes.Set(key, junk);
            client.SetPlayerProperties(changes);
            Frames(player, 3);
        }
    }

    /// Claims the master's place, which the hub refuses while the master plays, and does what only a master may do
    /// all the same: breaks every property of the room in turn and makes the master's calls. Then it leaves.
    void PoseAsMaster(Player& player) {
        EXPECT_TRUE(client.ClaimMaster());
        Frames(player, 10);
        EXPECT_FALSE(client.IsMaster());
        const Net::Properties kept = client.CurrentRoom().properties;
        for (const Net::Value& junk : Net::Array{INT_MIN, INT_MAX, -1, -Huge, "x", Net::Array{}}) {
            Net::Properties changes;
            for (const auto& [key, value] : kept) changes.Set(key, junk);
            client.SetRoomProperties(changes);
            Frames(player, 3);
        }
        CallEverything(player);
        client.SetRoomProperties(kept);
        Frames(player, 3);
        client.LeaveRoom();
        Await(
            player, [&] { return !client.InRoom(); }, "the hostile peer to leave");
    }

    Net::RoomClient client;

private:
    void Update() {
        client.Receive(Clock::RealTime());
        client.Send();
    }

    void OnSpawn(const Net::Spawn& spawn) override { spawnData.try_emplace(spawn.path, spawn.data); }
    void OnDespawn(int) override {}
    void OnCall(int, int, const std::string& name, const Net::Array& arguments) override {
        calls.try_emplace(name, arguments);
    }
    void OnState(int viewId, const Net::Array& values) override { states.try_emplace(viewId, values); }
    void OnStatesDue() override {}

    std::mt19937 random{13};
    std::map<std::string, Net::Array> calls, spawnData;
    std::map<int, Net::Array> states;
    int nonFiniteSent = 0;
};

/// Straight through the warm-up to a seat in the battle, with the bots standing still.
void TakeASeat(Player& player, int slot) {
    player.AwaitTank();
    WaitForTanks(player, Bots::Idle);
    player.Meet("warm");
    Use<Network>().SetRoomProperties({{RoomKey::TestPlayStart, 0.001f}});
    player.Until("SpawnDialog", Patience);
    player.AskForSlot(slot);
    player.BeginBattle();
    Place(OurTank(), {slot == 0 ? -10.f : 10.f, -60});
    OurTank().DamageHandler().SetInvulnerabilty(0, 1e6f);
}

float Travelled(Player& player) {
    const Vec3 start = OurPosition();
    player.PressKey(Key::W, 1);
    player.Wait(0.5);
    return glm::distance(OurPosition(), start);
}

void WatchTheZoneShrink(Player& player) {
    const float start = Zone().Radius();
    Clock::SetTimeScale(10);
    player.Await([&] { return Zone().Radius() < start; }, "the zone to shrink");
    Clock::SetTimeScale(1);
    player.Meet("zone shrank");
}

class HostilePeerMatch : public OnlineMatch {};

TEST_F(HostilePeerMatch, TheOthersPlayOnThroughEveryCallPropertySpawnAndStateInEveryBrokenForm) {
    const auto hostPart = [](Player& player) {
        TakeASeat(player, 0);
        player.Hear("hostile peer gone");
        EXPECT_TRUE(Use<Network>().IsMaster());
        EXPECT_EQ(GameController::CurrentPhase(), GamePhase::Playing);
        EXPECT_GT(Travelled(player), 1) << "the host's tank drives";
        player.Meet("drove");
        WatchTheZoneShrink(player);
        OurTank().DamageHandler().SetInvulnerabilty(0, 0);
        Kill(OurTank());
        player.Until("ResultScreen");
        EXPECT_FALSE(Mode().winnerState);
        player.Hear("won");
    };
    const auto guestPart = [this](Player& player) {
        TakeASeat(player, 1);

        HostilePeer hostile(server);
        hostile.Join(player);
        hostile.SetEveryPlayerProperty(player);
        const std::vector<int> objects = hostile.SpawnEverything(player);
        hostile.CallEverything(player);
        hostile.StreamEverything(player, objects);
        for (const int viewId : objects) hostile.client.DespawnObject(viewId);
        hostile.Frames(player, 3);
        hostile.PoseAsMaster(player);
        player.Await([] { return !Use<Network>().IsMaster() && Use<Network>().HasOtherPlayers(); },
                     "the host as master");
        player.Say("hostile peer gone");

        EXPECT_EQ(GameController::CurrentPhase(), GamePhase::Playing);
        EXPECT_GT(Travelled(player), 1) << "the guest's tank drives";
        player.Meet("drove");
        WatchTheZoneShrink(player);
        player.Await([] { return Use<Network>().IsMaster(); }, "the master's role");
        for (IBattleTank* bot : BotTanks()) Kill(*bot);
        player.Until("ResultScreen");
        EXPECT_TRUE(Mode().winnerState);
        player.Say("won");
        player.Finish();
    };
    Play(Arena::Canyon, hostPart, guestPart);
}

}  // namespace
}  // namespace Quorval
