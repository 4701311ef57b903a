/*
 * Plays whole battles between two players, a host part and a guest part that Play sets against
 * each other on one arena. The parts keep step by named messages: what one says with Say the other
 * takes with Hear, while both call Meet with the same name and get the other's value back. These
 * names and their order must match in the two lambdas, or one side is left waiting. What travels
 * through the game itself is awaited in the local copy, since hearing of a change does not prove
 * that it has arrived there.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/TankSpawnData.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/BaseDamageHandler.h"
#include "tests/scenarios/OnlineMatch.h"

namespace Quorval {
namespace {

using namespace Battle;

float OurSpeedGear() {
    return Mode().OurGameInfo()->gearBelt[GearTypes::Speed];
}

// The host at x = -2.2 drops the gear 2.2 to its right, at x = 0, so it lies midway between the
// tanks and neither is favoured.
void RaceForGear(Player& player, bool isHost) {
    Place(OurTank(), {isHost ? -2.2f : 2.2f, -150});
    player.Wait(1);
    player.Meet("side by side");
    if (isHost) Drop(PickupObjectTypes::Gear, ItemRarity::Epic, OurPosition() + Vec3{2.2f, 0, 0});
    const auto hasGear = [](const PlayerGameInfoPtr& info) {
        return info->id > 0 && info->gearBelt[GearTypes::Speed] > 0;
    };
    // Looks through the records of all players, not just our own, because the loser of the race
    // would otherwise wait in vain.
    player.Await([&] { return std::ranges::any_of(Mode().playerGameInfos, hasGear); }, "somebody to get the gear");
    // Leaves time for a second award to show, should both be given the same gear.
    player.Wait(0.5);
    // The two answers must differ, so this fails if both have the gear and also if neither has.
    EXPECT_NE(player.Meet("has gear", OurSpeedGear() > 0), OurSpeedGear() > 0);
}

// Has to be called by both players, as it ends in a meeting.
void WatchZoneShrink(Player& player) {
    Clock::SetTimeScale(10);
    // The zone is at rest to begin with, so waiting for rest alone would pass before it had moved
    // at all.
    player.Await([] { return !Zone().IsWait(); }, "the zone to move");
    player.Await([] { return Zone().IsWait(); }, "the zone to rest");
    Clock::SetTimeScale(1);
    // The first step takes the radius from 229.01 to about 164.89.
    EXPECT_NEAR(Zone().Radius(), 229.01f * 0.72f, 0.01f);
    EXPECT_LT(glm::distance(player.Meet("centre", Zone().PivotPosition()), Zone().PivotPosition()), 0.01f);
}

/// None of this is a guest's to say.
void Forge() {
    NetView& rules = *Mode().View();
    App::Get<IGameService>().GetGameController()->View()->Rpc("SetGamePhaseRPC", Target::Others, Net::Pack(4, 3, 0));
    rules.Rpc("RemoveGameInfoRPC", Target::Others, Net::Pack(-1));
    // A copy, so that the changes below leave the guest's own record of the host as it was.
    PlayerGameInfo record = *Mode().GetGameInfoById(HostId);
    record.deathCount = 1;
    rules.Rpc("SyncGameInfoRPC", Target::Others, Net::Pack(record.Serialize()));
    // The same record again, now under an id that belongs to nobody in the match.
    record.id = -99;
    rules.Rpc("SyncGameInfoRPC", Target::Others, Net::Pack(record.Serialize()));
    // Claims the pickups in the host's name; the host then expects its speed gear to be still at
    // 0.
    for (const Ref<BasePickupObject>& pickup : Spawner().pickupObjects)
        pickup->View()->Rpc("CanPickObjectRPC", Target::Master, Net::Pack(HostId, 0));
}

// The host has to fall first: that ends its own match and hands the master's role to the guest,
// who then finishes the bots and wins.
TEST_F(OnlineMatch, TwoShareABattleAndTheGuestWinsItAfterTheHostHasFallen) {
    const auto hostPart = [](Player& player) {
        player.WarmUp();
        EXPECT_EQ(player.AskForSlot(3), 3);
        player.BeginBattle();

        // The guest comes to this meeting after Forge, so by now its calls have been sent, and the
        // checks below show that they changed nothing.
        player.Meet("forged");
        EXPECT_EQ(GameController::CurrentPhase(), GamePhase::Playing);
        // One death puts a player out on this arena, so a host marked dead by the forged record
        // would lower the count.
        EXPECT_EQ(Mode().GetAliveCount(), 15);
        EXPECT_EQ(OurSpeedGear(), 0);
        // With the other pickups gone, the gear dropped in the race is the one that decides it.
        ClearPickups();
        RaceForGear(player, true);

        Place(OurTank(), {0, -60});
        // Hear is an argument of the call, so nothing is dropped until the guest has named the
        // spot.
        Drop(PickupObjectTypes::Tank, ItemRarity::Uncommon, player.Hear<Vec3>("wants a tank"));
        player.Hear("swapped");
        player.Await([] { return Mode().GetGameInfoById(GuestId)->CurrentTank(); }, "the guest's new tank");
        WatchZoneShrink(player);
        // The host stood at {0, -60} throughout, inside the zone as it closed.
        EXPECT_FALSE(OurTank().IsHurt());

        player.Hear("was hurt");
        player.Await([] { return Mode().GetGameInfoById(GuestId)->CurrentTank()->IsHurt(); }, "the guest's loss");
        Kill(OurTank());
        player.Until("ResultScreen");
        EXPECT_FALSE(Mode().winnerState);
        // The host stays until the guest has won, and its leaving then puts the guest's last wait
        // to the test.
        player.Hear("won");
    };
    const auto guestPart = [](Player& player) {
        player.WarmUp();
        // Without this wait the guest might ask for slot 3 first and get it.
        player.Await([] { return Mode().GetGameInfoById(HostId)->team == 3; }, "the host's choice");
        EXPECT_EQ(player.AskForSlot(3), BaseGameMode::NoTeam);
        const Text& message = player.Until("SpawnDialog/Side").Find("Message")->Require<Text>();
        // The dialog's message is filled in after the refusal, so it is empty at first.
        player.Await([&] { return !message.Get().empty(); }, "the refusal");
        EXPECT_EQ(message.Get(), App::Get<ILocaleService>().GetString("ids_cannot_change_team"));
        EXPECT_EQ(player.AskForSlot(4), 4);
        player.BeginBattle();
        EXPECT_EQ(OurTank().Team(), 4);

        Forge();
        player.Meet("forged");
        RaceForGear(player, false);

        // Stocks an item for each tank in the uncommon list, so that the outcome does not hang on
        // which of them the pickup holds.
        for (const TankRecord* tank : App::Get<IDBDataService>().GetArsenalTankList(false, ItemRarity::Uncommon))
            UserDBManager::userInventory().AddItem(DBManager::tankUpgradeTable().GetUpgradeToBuy(tank->id)->idItem, 1,
                                                   {});
        // The heading of 70 is there to be recognised: the new tank must take it over along with
        // the position.
        Place(OurTank(), {0, -150}, 70);
        player.Wait(1);
        const Vec3 position = OurPosition();
        const Ref<IBattleTank> old = OurTank();
        player.Say("wants a tank", position + Vec3{0, 0, 2});
        player.Until("TakeTank");
        player.Tap("TakeTank");
        // The old tank goes before the new one is ours, so both are asked for; the reference turns
        // false once its tank is destroyed.
        player.Await([old] { return !old && HasOurTank(); }, "the new tank");
        // Integer division, so any tank id from 30 to 39 passes.
        EXPECT_EQ(TankSpawnData::Of(OurTank().TankObject())->Upgrade().idTank / 10, 3);
        EXPECT_LT(glm::distance(OurPosition(), position), 0.5f);
        EXPECT_NEAR(OurTank().TankObject().Euler().y, 70, 3);
        // The old tank was removed by a swap, which must not count as a death.
        EXPECT_EQ(Mode().OurGameInfo()->deathCount, 0);
        Place(OurTank(), {20, -60});
        player.Say("swapped");

        WatchZoneShrink(player);
        const Vec3 inside = OurPosition();
        // This lies 195 from the origin, while the radius is now about 164.89.
        Place(OurTank(), {0, -195});
        player.Await([] { return OurTank().IsHurt(); }, "the zone's toll");
        // Goes back before reporting, so that the zone does not wear the guest down before the
        // host has fallen.
        Place(OurTank(), OnMap(inside));
        player.Say("was hurt");

        player.Await([] { return Use<Network>().IsMaster(); }, "the master's role");
        // Held by reference, as the checks after the match expect to read the changed values
        // through it.
        const Net::Properties& room = Use<Network>().CurrentRoom().properties;
        // The host's defeat ended the match for the host alone; the room plays on under its new
        // master.
        EXPECT_EQ(room.Get<GamePhase>(RoomKey::Phase), GamePhase::Playing);
        EXPECT_NE(room.Get<std::string>(RoomKey::Token), "");
        for (IBattleTank* bot : BotTanks()) Kill(*bot);
        player.Until("ResultScreen");
        EXPECT_TRUE(Mode().winnerState);
        EXPECT_EQ(room.Get<GamePhase>(RoomKey::Phase), GamePhase::GameEnd);
        EXPECT_EQ(room.Get<std::string>(RoomKey::Token), "");
        player.Say("won");
        // The other player's leaving must not cost the winner the sight of the rewards.
        player.Until("ResultScreen/Coins", 10);
    };
    Play(Arena::Canyon, hostPart, guestPart);
}

// Both players run the same part and differ by who is master: the host asks for slot 0, the guest
// for slot 1 and the point.
TEST_F(OnlineMatch, APointIsBlueForItsSideAndRedForTheOtherAndItsScoreEndsTheMatch) {
    const auto part = [](Player& player) {
        const bool isHost = Use<Network>().IsMaster();
        Use<Network>().SetRoomProperties({{RoomKey::WinScore, 14}});
        player.WarmUp();
        player.AskForSlot(isHost ? 0 : 1);
        player.BeginBattle();
        if (!isHost) Place(OurTank(), {0, 7});
        const PointCaptureSettings& settings = GameSettings::Instance().PointCaptureSettings;
        // The colour depends on who looks: the guest holds the point and sees its own blue, while
        // the host sees the same point red.
        player.Await([&] { return ColorOf(MiddlePoint()) == (isHost ? settings.redColor : settings.blueColor); },
                     "the colour");

        const auto bots = BotTanks();
        // Kills a bot of the host's side, to add the points of one kill to the guest's side. The
        // search result is used unchecked, so side 0 must have a bot.
        if (!isHost)
            Kill(**std::ranges::find_if(bots, [](const IBattleTank* bot) { return Sides::Of(bot->Team()) == 0; }));
        WaitForPhase(player, GamePhase::GameEnd);
        EXPECT_EQ(Mode().winnerState, !isHost);
        EXPECT_EQ(AnalyticState::Game().gameEndType, GameEndTypes::Scores);
        EXPECT_EQ(player.Meet("scores", Points().PlayerScores()), Points().PlayerScores());
        // A kill counted twice would alone bring the score to twice the points of one.
        EXPECT_LT(Points().PlayerScores()[1], 2 * settings.pointsPerTankDestroy) << "the kill scores once";
        player.Finish();
    };
    Play(Arena::Harbour, part, part);
}

TEST_F(OnlineMatch, BotsAndZoneGoOnWhenTheMasterFreezes) {
    const auto hostPart = [](Player& player) {
        player.WarmUp();
        player.BeginBattle();
        // The guest leaves and comes back, so the other player, its record and its tank may each
        // be absent for a while. A trial damage of 1 that comes out as 0 shows the shield.
        const auto seesTheShield = [] {
            // The guest is back under a new id.
            const std::vector<Net::Player> others = Use<Network>().OtherPlayers();
            const PlayerGameInfoPtr record = others.empty() ? nullptr : Mode().GetGameInfoById(others[0].id);
            const IBattleTank* guest = record ? record->CurrentTank() : nullptr;
            return guest && BaseDamageHandler::CalculateDamage({.damage = 1}, guest->TankObject()) == 0;
        };
        player.Await(seesTheShield, "the guest's shield");
        player.Say("sees the shield");
        // It is sent back to the lobby once it wakes.
        player.WaitFor([] { return !Use<Network>().InRoom(); }, 3 * Patience, "its dismissal");
        WaitForLobby(player);
    };
    const auto guestPart = [this](Player& player) {
        player.Rejoin(Arena::Canyon);
        // Neither chooses a slot, so the master deals them out.
        player.WarmUp();
        player.BeginBattle();
        Place(OurTank(), {0, -60});
        // Shielded from network time 0 to a million, so that neither bots nor the zone end the
        // match while time runs tenfold.
        OurTank().DamageHandler().SetInvulnerabilty(0, 1e6f);
        // Must come before the stop, as a stopped host can report nothing.
        player.Hear("sees the shield");
        // A stopped process keeps its connections open but falls silent, so the others must notice
        // the silence, not a departure.
        host->Signal(SIGSTOP);
        player.Await([] { return Use<Network>().IsMaster(); }, "the master's role");
        player.Await([] { return !Use<Network>().HasOtherPlayers(); }, "the old master to be sent away");
        // Woken only once it is out of the room, and woken in any case, because its own part still
        // has to finish.
        host->Signal(SIGCONT);

        const Ref<IBattleTank> bot = BotTanks().front();
        SetIdle(*bot, false);
        const Vec3 start = bot->TankObject().Position();
        Clock::SetTimeScale(10);
        player.Await([&] { return glm::distance(bot->TankObject().Position(), start) > 15; }, "a bot to drive");
        // Fetched before the kill, while the tank is there to give its id.
        const PlayerGameInfoPtr record = Mode().GetGameInfoById(bot->PlayerGameInfoId());
        Kill(*bot);
        player.Await([&] { return record->deathCount == 1; }, "its death to count");
        // Half of 229.01 is about 114.5, below the 164.89 of the first step, so that step alone
        // cannot satisfy this.
        player.Await([] { return Zone().NextRadius() < 229.01f * 0.5f; }, "the zone's second step");
    };
    Play(Arena::Canyon, hostPart, guestPart);
}

/// On a slow link the master's word of a death may come after the end check that the removal of the tank started, and
/// must still decide the match. Here the word of the bots' deaths is held back for long enough.
TEST_F(OnlineMatch, TheLastOneStandingWinsThoughTheDeathsBeforeItAreToldLate) {
    const auto hostPart = [](Player& player) {
        player.WarmUp();
        player.BeginBattle();
        // Dead already in the master's copies alone, the bots are neither counted nor told of as they fall.
        std::vector<PlayerGameInfoPtr> bots;
        std::ranges::copy_if(Mode().playerGameInfos, std::back_inserter(bots), &PlayerGameInfo::isBot);
        // The pointers are shared with the mode, so this edits the master's own records, and the
        // same records are sent out later.
        for (const PlayerGameInfoPtr& info : bots) info->deathCount = info->lifeCount;
        for (IBattleTank* bot : BotTanks()) Kill(*bot);
        player.Hear("bots gone");
        // Our tank may go only after the guest has seen the bots go, so that its removal starts
        // the guest's last check.
        Kill(OurTank());
        player.Await([] { return !Mode().OurGameInfo()->HasLivesLeft(); }, "our death to count");
        // Past the guest's check after our tank, and before our own match ends and hands the bots on.
        player.Hear("checked");
        ASSERT_EQ(GameController::CurrentPhase(), GamePhase::Playing) << "our match ended before the guest's check";
        // Only now does the guest learn that the bots are dead, which leaves it as the last one
        // standing.
        for (const PlayerGameInfoPtr& info : bots) Mode().SyncGameInfo(info);
        player.Hear("won");
    };
    const auto guestPart = [](Player& player) {
        player.WarmUp();
        player.BeginBattle();
        const auto areGone = [] { return std::ranges::none_of(Mode().Tanks(), &IBattleTank::IsBot); };
        player.Await(areGone, "the bots' tanks to go");
        player.Say("bots gone");
        player.Await([] { return !Mode().GetGameInfoById(HostId)->CurrentTank(); }, "the host's tank to go");
        // The check that the tank's going started waits a second for the records, and finds the bots alive.
        player.Wait(1.2);
        player.Say("checked");
        WaitForPhase(player, GamePhase::GameEnd, Patience);
        EXPECT_TRUE(Mode().winnerState);
        player.Say("won");
        player.Until("ResultScreen", Patience);
    };
    Play(Arena::Canyon, hostPart, guestPart);
}

/// Each drives a curve and swings the turret, and then checks its copy of the other against what that one says.
void DriveAndCompare(Player& player, bool isHost) {
    player.WarmUp();
    player.BeginBattle();
    Place(OurTank(), {isHost ? -4.f : 8.f, -160});
    player.Wait(0.5);
    const IBattleTank& other = *Mode().GetGameInfoById(isHost ? GuestId : HostId)->CurrentTank();
    const auto& copy = other.TankObject().Require<PathTankController>();

    player.Meet("placed");
    player.Post(KeyEvent{Key::W, true});
    // W stays down through the look and the turn, so hull and turret move at once. The signs are
    // opposite, and the two tanks curve away from each other.
    player.Look({isHost ? -300 : 300, 60}, 1.5);
    EXPECT_GT(copy.averageWheelColliderRPM_L, 5) << "its tracks run";
    player.PressKey(isHost ? Key::A : Key::D, 0.5);
    player.Post(KeyEvent{Key::W, false});
    // Lets both tanks roll to a stop, since the values exchanged next must be final.
    player.Wait(2);

    // Packs the two turret angles and the hull's heading into one vector, so that one loop can
    // compare all three.
    const auto angles = [](const IBattleTank& tank) { return Vec3{tank.TurretPose(), tank.TankObject().Euler().y}; };
    const Vec3 position = player.Meet("position", OurPosition());
    const Vec3 pose = player.Meet("angles", angles(OurTank()));
    const auto agrees = [&] {
        for (int axis = 0; axis < 3; ++axis) {
            // Takes the difference around the circle: 359.5 and 0.3 are 0.8 apart and agree.
            if (std::abs(DeltaAngle(angles(other)[axis], pose[axis])) > 1) return false;
        }
        return glm::distance(other.TankObject().Position(), position) < 0.2f;
    };
    player.Await(agrees, "the copy to settle");
    // Neither may finish before the other has compared, as its tank is still being looked at.
    player.Meet("agreed");
    player.Finish();
}

TEST_F(OnlineMatch, BothAgreeOnHowTheOtherHasDrivenAndAimed) {
    Play(
        Arena::Canyon, [](Player& player) { DriveAndCompare(player, true); },
        [](Player& player) { DriveAndCompare(player, false); });
}

}  // namespace
}  // namespace Quorval
