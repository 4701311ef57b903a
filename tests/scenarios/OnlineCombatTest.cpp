/*
 * Lets two real games fight each other in one room and checks that both come to the same picture.
 * Host and guest mostly run the same functions at the same time, branch on who is master, and keep
 * in step through cues that each says and the other waits for. They take their places, trade
 * shots, and the guest sends broken calls and kills a bot. Then the host uses its abilities and
 * quits, and the guest, now master, must find the leavings gone and the bots alive to its command.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/tanks/damage/Firepower.h"
#include "tests/scenarios/FiringRange.h"
#include "tests/scenarios/OnlineMatch.h"

namespace Quorval {
namespace {

using namespace Battle;

class OnlineCombat : public OnlineMatch {};

// Looked up anew at each call, because a player's tank can be replaced. The player must have a
// tank on the field.
IBattleTank& TankOf(int playerId) {
    return *Ref(Mode().GetGameInfoById(playerId)->CurrentTank());
}

/// The two face each other along the range, side on, and each sees the other where that one really is.
void TakePlaces(Player& player) {
    // Both processes run this function, so each Meet here pairs with the same one on the other
    // side. A cue that only one side reaches would leave it waiting until its patience runs out.
    const bool isHost = Use<Network>().IsMaster();
    player.WarmUp();
    player.AskForSlot(isHost ? 0 : 1);
    player.BeginBattle();
    // A closing zone would deal damage of its own and upset the comparisons of health.
    Zone().StopRoutines();
    if (isHost) ClearRange();
    player.Meet("cleared");
    Place(OurTank(), (isHost ? FiringPoint : TargetPoint) - Vec2{3, 0}, 90);
    // A short drive brings the tank onto its point, and the wait lets it come to rest: the
    // position exchanged next must be the final one.
    player.PressKey(Key::W, 0.5);
    player.Wait(1.5);
    const Vec3 theirs = player.Meet("parked", OurPosition());
    IBattleTank& other = TankOf(isHost ? GuestId : HostId);
    player.Await([&] { return glm::distance(other.TankObject().Position(), theirs) < 0.3f; }, "the copy to catch up");
    // Aiming comes after the copy has caught up, or the gun would point at where the other used to
    // be.
    AimAt(player, other);
    player.Meet("aimed");
}

/// The hit points and armour points of both.
std::vector<int> Health() {
    std::vector<int> points;
    // Host first, then guest, in both processes, so that the two lists can be compared number by
    // number.
    for (const int id : {HostId, GuestId})
        points.insert(points.end(), {HitPointsOf(TankOf(id)), TankOf(id).DamageHandler().ArmorPoints()});
    return points;
}

/// Calls arrive in order, so after two exchanges whatever was sent before has also been answered.
void ExpectSameHealth(Player& player, const std::string& cue) {
    // Each cue has to be new to the match. A property stays set once said, so a repeated cue would
    // be heard at once and hold nobody back.
    player.Meet(cue + " sent");
    player.Meet(cue + " answered");
    EXPECT_EQ(player.Meet(cue, Health()), Health()) << cue;
}

// The guest watches while the host fires, then they change roles. Each says "watching" before it
// looks, and the other fires only on hearing it, so the shell cannot pass unseen.
void ExchangeShots(Player& player, bool isHost) {
    IBattleTank& other = TankOf(isHost ? GuestId : HostId);
    const auto watch = [&] {
        player.Say("watching");
        player.Until("StandardShell");
        EXPECT_TRUE(IsShowing(EffectTypes::StandartShot));
        player.Await([] { return IsShowing(EffectTypes::HitTank); }, "the hit");
    };
    if (!isHost) watch();
    player.Hear("watching");
    Fire(player);
    player.Await([&] { return other.IsHurt(); }, "the damage");
    // The host watches next, and sparks left from its own hit would pass for the guest's.
    player.Await([] { return !IsShowing(EffectTypes::HitTank); }, "the sparks to die");
    if (isHost) watch();
    ExpectSameHealth(player, "shots");
    EXPECT_TRUE(OurTank().IsHurt());
}

// Meant for the guest, as it takes the host's tank for the other one. Some calls lack a value,
// some carry the wrong type, some hold negative or huge numbers; some go to the guest's own tank,
// some to the host's or to the shared effects.
void SendMalformedCalls() {
    NetView& ours = OurTank().TankObject().Require<NetView>();
    NetView& theirs = TankOf(HostId).TankObject().Require<NetView>();
    NetView& effects = Scenes::FindObject("ManagerFX")->Require<NetView>();
    const std::tuple<NetView&, std::string, Net::Array> calls[] = {
        {theirs, "DamageToMasterClientRPC", Net::Pack(Net::Pack(500, 0, 1.f, 1.f, 0))},
        {theirs, "DamageToMasterClientRPC", Net::Pack(Net::Pack(500.f, 0, 1.f, 1.f, 0, 0.f))},
        {theirs, "DamageToMasterClientRPC", Net::Pack(Net::Pack(500, 0, -1.f, 1.f, 0, 0.f))},
        {theirs, "HealToMasterClientRPC", Net::Pack(Net::Pack(INT_MIN, 0, -1.f, 1.f, 0, 0.f))},
        {theirs, "ApplyHelathRPC", Net::Pack(0, 0, -1)},
        {theirs, "SetArmorModRPC", Net::Pack(9.f)},
        {theirs, "FireRPC", Net::Pack(0)},
        {ours, "ApplyHelathRPC", Net::Pack(INT_MIN, 0, -1)},
        {ours, "ApplyArmorRPC", Net::Pack(INT_MAX, 0, 1)},
        {ours, "FireRPC", Net::Pack(7)},
        {ours, "LoadWeaponRPC", Net::Pack(Net::Pack(5, "../../Tanks", 0))},
        {ours, "LoadWeaponRPC", Net::Pack(Net::Array{})},
        {effects, "PlayEffectRPC", Net::Pack(1, 99, Vec3{0}, Vec3{0}, 0, true, 0, false)},
        {effects, "PlayEffectRPC", Net::Pack(1, EffectTypes::Smoke, Vec3{3e38f}, Vec3{0}, -4, true, -5, false)},
        {effects, "StopEffectRPC", Net::Pack(-7, 1e30f)},
    };
    // Sent to the others only, so the guest does not run them itself and its state stays a fair
    // measure for the host's.
    for (const auto& [view, name, arguments] : calls) view.Rpc(name, Target::Others, arguments);

    // Past this client's own checks, straight to the room.
    const auto spawn = [](std::string path, Net::Array data) {
        Use<Network>().SpawnObject({.ownerId = GuestId, .path = std::move(path), .data = std::move(data)});
    };
    spawn("Bullets/HeavyShell/HeavyShell", Net::Pack(1, 2));
    spawn("Bullets/SeekerShell/SeekerShell", ShotSpawnData{.abilityData = Net::Pack("x")}.Serialize());
    spawn("Modules/AutoTurret/AutoTurret", Net::Pack(-1));
}

/// Armour, a shot each way, a burst of nonsense from the guest, and a kill.
void Skirmish(Player& player) {
    const bool isHost = Use<Network>().IsMaster();

    GiveArmor(OurTank());
    // Both sides hurt their own tank. The armour reads 90 after a hit of 60; if the hit were also
    // counted when it comes back from the network, it would read 30.
    Hurt(OurTank(), 60);
    ExpectSameHealth(player, "own hit");
    EXPECT_EQ(OurTank().DamageHandler().ArmorPoints(), 90) << "a hit comes off the armour once";
    EXPECT_FALSE(OurTank().IsHurt());
    ExchangeShots(player, isHost);

    const std::vector<int> before = Health();
    player.Meet("before nonsense");
    if (!isHost) SendMalformedCalls();
    ExpectSameHealth(player, "nonsense");
    // Only the host receives the calls, so only its log can tell. The two bad LoadWeaponRPC calls
    // must give one entry each.
    if (isHost) {
        const auto logged = Log::Captured();
        EXPECT_EQ(std::ranges::count(logged, std::string{"Error LoadWeaponRPC"}, &Log::Entry::text), 2);
    }
    EXPECT_EQ(Health(), before);
    EXPECT_EQ(OurTank().DamageHandler().ArmorMod(), 1);
    EXPECT_FALSE(IsShowing(EffectTypes::Smoke) || player.Find("HeavyShell") || player.Find("SeekerShell") ||
                 player.Find("AutoTurret"));

    const PlayerGameInfoPtr bot = Mode().GetGameInfoById(-1), guest = Mode().GetGameInfoById(GuestId);
    // This reference turns false when the tank's object is removed, which the loop and the wait
    // below rely on.
    const Ref<IBattleTank> victim = bot->CurrentTank();
    player.Meet("before the kill");
    if (!isHost) {
        // The strongest hits that the guest's tank could deal, as fast as it could deal them.
        const Firepower fire = Firepower::Of(OurTank().TankObject().Require<PathTankController>());
        while (victim && victim->IsAlive()) {
            victim->DamageHandler().Damage({.damage = fire.largest, .sourceNetViewId = OurTank().TankViewId()});
            // The pause is the time the tank needs for that much damage: a hit of 300 at 100 per
            // second would wait 3 seconds.
            player.Wait(fire.largest / fire.perSecond);
        }
    }
    player.Until("WreckHull");
    player.Await([&] { return !victim && guest->killCount > 0; }, "the credit");
    ExpectSameHealth(player, "kill");
    // Several hits went out, but the kill is credited once, and in both processes.
    EXPECT_EQ(guest->killCount, 1);
    EXPECT_EQ(bot->deathCount, 1);
}

TEST_F(OnlineCombat, TwoAgreeOnTheFightAndTheMasterLeavesNothingBehindWhenQuittingInMidShot) {
    const auto hostPart = [](Player& player) {
        TakePlaces(player);
        Skirmish(player);
        BaseActiveAbility& turret = Equip(AbilityTypes::AutoTurret);
        turret.ActivateAbility();
        // The turret must go on firing until the guest has felt it, so it is stopped only on this
        // cue.
        player.Hear("shot by the turret");
        turret.StopAbility();
        player.Hear("turret gone");

        Equip(AbilityTypes::AutoAimBullet).ActivateAbility();
        player.Hear("seeker came");
        Equip(AbilityTypes::Artillery).ActivateAbility();
        Equip(AbilityTypes::Shield).ActivateAbility();
        player.Hear("saw both");
        // The host leaves right after firing, with the mark and the shield still showing, so that
        // the guest has something to clean up.
        Fire(player);
        App::Get<IZandorMultiplayerService>().LeaveRoom(false);
        WaitForLobby(player);
    };
    const auto guestPart = [](Player& player) {
        TakePlaces(player);
        Skirmish(player);
        const int beforeTurret = OurHitPoints();
        player.Await([&] { return player.Find("AutoTurret") && OurHitPoints() < beforeTurret; }, "the turret's fire");
        player.Say("shot by the turret");
        player.UntilGone("AutoTurret");
        player.Say("turret gone");

        const Ref<Object> seeker = player.Until("SeekerShell");
        const Vec3 start = seeker->Position();
        // The guest does not steer the seeker, so a move of more than 5 shows that the host's
        // updates arrive.
        player.Await([&] { return glm::distance(seeker->Position(), start) > 5; }, "the stream to move it");
        player.Say("seeker came");

        // Adding the two truth values gives a count: 2 when both effects show, 0 when neither
        // does.
        const auto showing = [] { return IsShowing(EffectTypes::ArteliryMark) + IsShowing(EffectTypes::ActiveShield); };
        player.Await([&] { return showing() == 2; }, "the mark and the shield");
        EXPECT_EQ(TankOf(HostId).DamageHandler().ArmorMod(), 0.5f);
        player.Say("saw both");
        // Being made master is how the guest learns that the host has gone.
        player.Await([] { return Use<Network>().IsMaster(); }, "the host to leave");
        player.Await([&] { return showing() == 0 && !player.Find("ArtilleryShell"); }, "what the host left to go");

        const Ref<IBattleTank> bot = BotTanks().front();
        const Vec3 post = bot->TankObject().Position();
        const BaseWeaponController& gun = bot->TankObject().Require<BaseWeaponController>();
        // The bots now answer to this process, so waking one here must make it drive and shoot.
        SetIdle(*bot, false);
        // Speeds up the game so that the bot finds its way and a target within the patience of the
        // waits.
        Clock::SetTimeScale(6);
        player.Await([&] { return glm::distance(bot->TankObject().Position(), post) > 10; },
                     "an inherited bot to drive");
        player.Await([&] { return gun.IsReloading(WeaponActivationTypes::Primary); }, "it to fire");
    };
    Play(Arena::Canyon, hostPart, guestPart);
}

}  // namespace

}  // namespace Quorval
