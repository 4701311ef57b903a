/*
 * Plays whole offline battles through a driven game and checks how they begin, run and end. Each
 * test enters an arena, mostly with bots that stand idle, so that what happens comes from what the
 * test itself kills, hurts, drops or moves. Effects take game time to arrive, so a test waits for
 * a state or a screen before it reads the result from the game mode, the spawner, the zone or the
 * player's records. The last suite lets the bots fight on their own and runs once for each arena.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Scenes.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/settings/RandomNamesSettings.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/TankSpawnData.h"
#include "tests/scenarios/BattleScenes.h"

namespace Quorval {
namespace {

using namespace Battle;
using enum ItemRarity;

// GoogleTest builds a new fixture for each test, so each starts its own driver and carries over no
// battle that an earlier one left open.
struct OfflineMatch : testing::Test {
    Driver game{{.returningPlayer = true}};

    // The lambda holds its own copy of the reference, which turns false once the object is gone.
    // Being taken is thus seen only as the pickup vanishing, so the caller must make sure that
    // nothing else removes it.
    void WaitUntilTaken(Ref<Object> pickup) {
        game.WaitFor([pickup] { return !pickup; }, 2, "the pickup to be taken");
    }
};

TEST_F(OfflineMatch, FourteenBotsAreBeatenAndTheNextMatchIsLost) {
    WaitForLobby(game);
    game.Tap("BattleButton");
    WaitForPhase(game, GamePhase::Playing);
    // Alone on the field for the first seconds, which is no win.
    Mode().CheckEndGameByKills();
    WaitForTanks(game, Bots::Idle);
    EXPECT_EQ(Mode().GetBotCount(BaseGameMode::AnyTeam), 14);
    // A set drops duplicates, so fifteen entries for fourteen bots and the player prove that no
    // two tanks share a team.
    std::set<int> slots;
    for (const IBattleTank* tank : Mode().Tanks()) slots.insert(tank->Team());
    EXPECT_EQ(slots.size(), 15u);

    // One bot is spared so that the match can be seen to go on with two tanks left, ours and this
    // one. Only its death may bring the result screen.
    IBattleTank* last = BotTanks().back();
    for (IBattleTank* bot : BotTanks()) {
        if (bot != last) Kill(*bot);
    }
    game.Wait(10);
    ASSERT_EQ(GameController::CurrentPhase(), GamePhase::Playing);
    EXPECT_EQ(Mode().Tanks().size(), 2u);
    Kill(*last);
    game.Until("ResultScreen");
    EXPECT_TRUE(Mode().winnerState);
    // The rewards come in once the banner has gone.
    game.Until("Chest");
    EXPECT_FALSE(game.Find("Locked"));
    EXPECT_EQ(Use<Network>().CurrentRoom().properties[RoomKey::Token], Net::Value(""));

    // The second battle must start from nothing, so the game mode of the first has to be gone by
    // the time the lobby is back.
    App::Get<IZandorMultiplayerService>().LeaveRoom(true);
    WaitForLobby(game);
    EXPECT_FALSE(App::Get<IGameService>().GetGameMode());
    Enter(game, Arena::Canyon, Bots::Idle);
    Kill(OurTank());
    game.Until("ResultScreen");
    EXPECT_FALSE(Mode().winnerState);
    // A lost battle shows the chest that a victory would have brought.
    game.Until("Chest");
    EXPECT_TRUE(game.Find("Locked"));
    EXPECT_EQ(game.TextOf("Chest"), "Win for a chest");
    // The victory and the defeat both count as battles.
    EXPECT_EQ(UserDBManager::user().Current().battleCount, 2);
    // The profile counts the tank of each battle once, however often it was set down.
    const int idTank =
        DBManager::tankUpgradeTable().GetRecordById(UserDBManager::user().Current().idTankUpgradeSlot0)->idTank;
    EXPECT_EQ(UserDBManager::userPreferredTank().GetTanks(),
              (std::vector<UserPreferredTankTable::TankUse>{{idTank, 2}}));
}

TEST_F(OfflineMatch, AMatchWithoutAWinnerIsLostAlsoWithoutASlot) {
    Enter(game, Arena::Canyon, Bots::Idle);
    // With no team for the player and no winner for the match, a bare comparison of the two could
    // take "none" for "none" and call it a victory. The result must still be a defeat.
    BaseGameMode::SetOurTeam(BaseGameMode::NoTeam);
    App::Get<IGameService>().GetGameController()->SetGamePhase(GamePhase::GameEnd, GameController::NoWinner);
    game.Until("ResultScreen");
    EXPECT_FALSE(Mode().winnerState);
    // A lost battle shows the chest that a victory would have brought.
    game.Until("Chest");
    EXPECT_TRUE(game.Find("Locked"));
    EXPECT_EQ(game.TextOf("Chest"), "Win for a chest");
}

TEST_F(OfflineMatch, BotsShareANameOnceTheNamesRunOut) {
    auto& names = const_cast<RandomNamesSettings&>(RandomNamesSettings::Instance()).RandomBotNamesList;
    // The settings are shared by the whole process, so the real list is kept aside and put back as
    // soon as the battle has been entered. The bots have their names by then, as the check below
    // still finds only these two.
    const std::vector<std::string> kept = std::exchange(names, {"Echo", "Fox"});
    Enter(game, Arena::Canyon, Bots::Idle);
    names = kept;
    std::set<std::string> used;
    for (const IBattleTank* bot : BotTanks()) used.insert(Mode().GetGameInfoById(bot->PlayerGameInfoId())->name);
    // With fourteen bots and two names, at least one name is borne by seven or more. Running out
    // of names must neither leave a bot out nor make up a third name.
    EXPECT_EQ(BotTanks().size(), 14u);
    EXPECT_EQ(used, (std::set<std::string>{"Echo", "Fox"}));
}

TEST_F(OfflineMatch, PickupsGoOnlyToATankThatNeedsThem) {
    Enter(game, Arena::Canyon, Bots::Idle);
    EXPECT_EQ(Spawner().pickupObjects.size(), 48u);
    // The pickups strewn over the map go first, so that what the tank takes from here on is what
    // the test dropped.
    ClearPickups();
    const BattleRoyaleSettings& settings = GameSettings::Instance().battleRoyaleSettings;

    // Common gear has no effect to play, and counts all the same.
    for (const ItemRarity rarity : {Common, Rare}) {
        WaitUntilTaken(Drop(PickupObjectTypes::Gear, rarity, OurPosition()));
        EXPECT_EQ(Mode().OurGameInfo()->gearBelt[GearTypes::Speed],
                  settings.GetGearSetting(rarity, GearTypes::Speed)->value);
    }
    // Uncommon is worse than the Rare gear now fitted, and the tank has lost no hit points, so
    // both must still lie there after a wait in which the tank stands on them.
    const Ref<Object> worseGear = Drop(PickupObjectTypes::Gear, Uncommon, OurPosition());
    const Ref<Object> needlessKit = Drop(PickupObjectTypes::RepairKit, Common, OurPosition());
    game.Wait(0.5);
    EXPECT_TRUE(worseGear && needlessKit);

    // A kit worth more than the loss makes the tank whole and no more.
    const int kit = RoundToInt(settings.GetRepairKitSettingByRarity(Common)->value);
    const int full = OurHitPoints();
    // Half a kit is lost and a whole one taken. With a kit of 100, say, the tank drops by 50 and
    // must end at full, not at full plus 50.
    Hurt(OurTank(), kit / 2);
    WaitUntilTaken(Drop(PickupObjectTypes::RepairKit, Common, OurPosition()));
    EXPECT_EQ(OurHitPoints(), full);

    // Down to a single hit point, the loss is larger than the kit, so the whole kit counts: one of
    // 100 would bring the tank to 101.
    Hurt(OurTank(), OurHitPoints() - 1);
    WaitUntilTaken(Drop(PickupObjectTypes::RepairKit, Common, OurPosition()));
    EXPECT_EQ(OurHitPoints(), 1 + kit);
}

TEST_F(OfflineMatch, ABrokenBoxThrowsOutItsContentAndABotSwapsUnasked) {
    Enter(game, Arena::Canyon, Bots::Idle);
    ClearPickups();
    // The box lies 15 away from our tank, so that the tank does not pick up the content before it
    // is counted.
    const Ref<Object> box = Drop(PickupObjectTypes::Box, Rare, OurPosition() + Vec3{0, 0, 15});
    game.Wait(0.2);
    // The count includes the box. Breaking it takes one away and adds one, so an equal count means
    // that exactly one thing came out, and the newest is at the back of the list.
    const std::size_t before = Spawner().pickupObjects.size();
    box->Require<BaseDamageHandler>().DestroySelf();
    game.WaitFor([box] { return !box; }, 3, "the box to break");
    ASSERT_EQ(Spawner().pickupObjects.size(), before);
    EXPECT_EQ(Spawner().pickupObjects.back()->Content().rarity, Rare);
    EXPECT_NE(Spawner().pickupObjects.back()->Content().kind, PickupObjectTypes::Box);

    const PlayerGameInfoPtr bot = Mode().GetGameInfoById(-1);
    // The place and the variant are both read before the swap, because the old tank and the pickup
    // do not outlast it.
    const Vec3 place = bot->CurrentTank()->TankObject().Position();
    const Ref<Object> pickup = Drop(PickupObjectTypes::Tank, Epic, place);
    const int idTank = pickup->Require<BasePickupObject>().Content().variant;
    // The record gathers the view ids of its tanks, so a second id marks the moment when the new
    // tank exists. The swap must leave it where the old one stood, and must not count as a death.
    game.WaitFor([bot] { return bot->netViewTankIds.size() == 2; }, 2, "the swap");
    const Object& swapped = bot->CurrentTank()->TankObject();
    EXPECT_EQ(App::Get<IDBDataService>().GetTankRecordByUpgradeId(TankSpawnData::Of(swapped)->idTankUpgrade)->id,
              idTank);
    EXPECT_LT(glm::distance(swapped.Position(), place), 0.5f);
    EXPECT_EQ(bot->deathCount, 0);
}

TEST_F(OfflineMatch, ATankIsNotSetDownOnAnother) {
    Enter(game, Arena::Canyon, Bots::Idle);
    const Vec3 taken = OurPosition();
    // The bot stands 5 off on both axes, which blocks that corner too. The spot handed out is 5
    // away from our tank and 5 away from the bot.
    Place(*BotTanks().front(), OnMap(taken) - Vec2{5});
    EXPECT_EQ(OnMap(Mode().GetFreeSpawnPosition(taken)), OnMap(taken) - Vec2(5, 0));
    // The two checks enclose the least distance, which lies between 2.9 and 3.1. The second point
    // is also 50 higher and still refused, so height does not help: distance is measured on the
    // map.
    EXPECT_TRUE(Mode().IsCorrectPosition(taken + Vec3{3.1f, 0, 0}));
    EXPECT_FALSE(Mode().IsCorrectPosition(taken + Vec3{2.9f, 50, 0}));
}

TEST_F(OfflineMatch, TheWallStandsWhereTheZoneBeginsToHurt) {
    Enter(game, Arena::Canyon, Bots::Idle);
    // Our tank is put where the first step still leaves it inside the zone, the straggler where
    // the wall passes it. The straggler must be unhurt until the zone starts to move, and hurt
    // once it rests.
    Place(OurTank(), {0, -140});
    IBattleTank& straggler = *BotTanks().front();
    Place(straggler, {0, -195});
    game.WaitFor([] { return !Zone().IsWait(); }, 120, "the zone to move");
    EXPECT_FALSE(straggler.IsHurt());
    game.WaitFor([] { return Zone().IsWait(); }, 60, "the zone to rest");

    EXPECT_TRUE(straggler.IsHurt());
    EXPECT_FALSE(OurTank().IsHurt());
    // The visible wall is compared with the radius the zone reports: each segment must lie on that
    // circle, at ground level, or players would be hurt on the wrong side of the wall.
    for (const Object* segment : Zone().ZoneContainer->Children()) {
        EXPECT_NEAR(glm::distance(segment->Position(), Zone().PivotPosition()), Zone().Radius(), 0.01f);
        EXPECT_NEAR(segment->Position().y, 0, 0.01f);
    }
}

TEST_F(OfflineMatch, TheZoneGoesOnAfterAStepWithoutEnd) {
    Enter(game, Arena::Canyon, Bots::Idle);
    // The second step as the master announces it, but for a pause and a shrink that no step has.
    const Vec3 from{0.72f}, to{0.48f};
    for (const Net::Array& step : {Net::Pack(FLT_MAX, 35.f, 35.f, from, to), Net::Pack(30.f, 1e9f, 1e9f, from, to)})
        Zone().View()->Rpc("SendStepRPC", Target::All, step);
    // Had either announcement been accepted, the zone would pause or shrink practically for ever
    // and one of these waits would run out.
    game.WaitFor([] { return !Zone().IsWait(); }, 120, "the first step");
    game.WaitFor([] { return Zone().IsWait(); }, 60, "the first step to end");
    game.WaitFor([] { return !Zone().IsWait(); }, 60, "the second step");
    game.WaitFor([] { return Zone().IsWait(); }, 60, "the second step to end");
    // The second step ends at 0.48 of the full radius: 229.01 * 0.48 is about 109.92.
    EXPECT_NEAR(Zone().Radius(), 229.01f * 0.48f, 0.01f);
}

TEST_F(OfflineMatch, APointIsTakenContestedAndLost) {
    Enter(game, Arena::Harbour, Bots::Idle);
    ClearPickups();
    std::vector<IBattleTank*> enemies;
    std::vector<IBattleTank*> allies;
    for (IBattleTank* bot : BotTanks())
        (Sides::AreEnemies(bot->Team(), BaseGameMode::OurTeam()) ? enemies : allies).push_back(bot);
    // The enemies may be seven or eight, so the score below is worked out from the size of the
    // list.
    EXPECT_TRUE(enemies.size() == 7 || enemies.size() == 8);
    const int ours = Sides::Ours();
    const PointCaptureSettings& settings = GameSettings::Instance().PointCaptureSettings;
    const CapturePoint& point = MiddlePoint();

    Place(OurTank(), {0, 7});
    // The two waits bracket the time of a capture by one tank: not yet after 4.5, done after 6.5.
    game.Wait(4.5);
    EXPECT_EQ(point.OwnerId(), Sides::None);
    game.Wait(2);
    EXPECT_EQ(point.OwnerId(), ours);
    EXPECT_EQ(ColorOf(point), settings.blueColor);
    EXPECT_EQ(Mode().OurGameInfo()->pointCaptureCount, 1);

    // One against one is a standoff, so the progress must not move at all. The second enemy tips
    // the balance, and the point first turns neutral and only then red.
    Place(*enemies[0], {7, -5});
    game.Wait(2);
    EXPECT_EQ(std::abs(point.Progress()), point.maxProgress);
    Place(*enemies[1], {-7, -5});
    game.WaitFor([&] { return point.OwnerId() == Sides::None; }, 6, "the point to turn neutral");
    game.WaitFor([&] { return ColorOf(point) == settings.redColor; }, 7, "the point to turn red");

    // With no point of our own, all that we gain is the price of each tank, once.
    const int score = Points().PlayerScores()[ours];
    for (IBattleTank* enemy : enemies) Kill(*enemy);
    game.Wait(4);
    EXPECT_EQ(Points().PlayerScores()[ours], score + std::ssize(enemies) * settings.pointsPerTankDestroy);
    // With allies on the field the race goes on to its score; the last tank standing wins whatever the score.
    ASSERT_EQ(GameController::CurrentPhase(), GamePhase::Playing);
    for (IBattleTank* ally : allies) Kill(*ally);
    WaitForPhase(game, GamePhase::GameEnd, 6);
    EXPECT_TRUE(Mode().winnerState);
    EXPECT_EQ(AnalyticState::Game().gameEndType, GameEndTypes::Kills);
}

/// Watches a match of bots, with the player safe from harm, for tanks that get stuck or fall.
class BotMatch : public OfflineMatch, public testing::WithParamInterface<Arena> {
protected:
    // Counted in the game's clock, from the moment the bot was last seen to get away from its
    // spot.
    static constexpr float LongestStandstill = 60;

    // Runs at each poll of the wait below. A failed ASSERT only leaves this method, so the caller
    // has to look at HasFailure() to stop the match.
    void CheckTanks() {
        for (const IBattleTank* bot : BotTanks()) {
            const Vec3 position = bot->TankObject().Position();
            ASSERT_GT(position.y, -10) << "bot " << bot->PlayerGameInfoId() << " fell";
            // An entry is made at first sight and replaced only by a move of more than 5 from it,
            // so jittering on the spot counts as standing. A bot noted at time 10 that has drifted
            // by 3 still has that entry at time 70, and fails.
            Stop& stop = stops.try_emplace(bot->PlayerGameInfoId(), position, Clock::Time()).first->second;
            if (glm::distance(stop.first, position) > 5) stop = {position, Clock::Time()};
            ASSERT_LT(Clock::Time() - stop.second, LongestStandstill)
                << "bot " << bot->PlayerGameInfoId() << " is stuck at " << position.x << ", " << position.z;
        }
    }

private:
    using Stop = std::pair<Vec3, float>;
    std::map<int, Stop> stops;
};

TEST_P(BotMatch, RunsToItsEnd) {
    Enter(game, GetParam());
    OurTank().DamageHandler().SetInvulnerabilty(0, 1e6f);
    const float start = Clock::Time();
    game.WaitFor(
        [&] {
            CheckTanks();
            // The player cannot be hurt, so the match might never end by itself; with one bot left
            // there is no fight between bots to watch.
            return HasFailure() || GameController::CurrentPhase() == GamePhase::GameEnd || BotTanks().size() <= 1;
        },
        360, "the end");
    int kills = 0;
    for (const PlayerGameInfoPtr& info : Mode().playerGameInfos) kills += info->killCount;
    EXPECT_GT(kills, 0);
    RecordProperty("seconds", RoundToInt(Clock::Time() - start));
}

// The names become part of the test names, for which GoogleTest takes only letters, digits and
// underscores, without repeats.
INSTANTIATE_TEST_SUITE_P(Arenas, BotMatch, testing::ValuesIn(EnumValues<Arena>()),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
}  // namespace Quorval
