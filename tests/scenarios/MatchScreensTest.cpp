/*
 * Plays matches through a driven game and checks the screens around them, from the search to the
 * result, along with what the player's record gains. The first test goes through the search by
 * taps, and the others enter through Battle::Enter. A match is won by killing the bots and lost by
 * killing the player's own tank, after which the result screen first holds a banner, then shows
 * the rewards, and only then lets Continue lead to the lobby. Amounts are read before and after a
 * step and compared, so the order of those reads matters.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Group.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scenes.h"
#include "game/battle/Sides.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/dialogs/IDialogsService.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/ui/battle/capture/StatsScreenItem.h"
#include "game/ui/battle/result/ResultDialog.h"
#include "game/ui/shared/ranks/Ranks.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Progress.h"

namespace Quorval {
namespace {

// GoogleTest builds the fixture anew for each test, so each has its own driver and game.
struct MatchScreens : testing::Test {
    // Asked for on each call, so that no test holds a reference across a restart of the game.
    static UserRecord& Profile() { return UserDBManager::user().Current(); }
    // The tuple holds copies, so a stored result stays as it was while the record changes, and one
    // comparison covers all four amounts.
    static auto Wealth() { return std::tuple{Profile().coins, Profile().keys, Profile().gems, Profile().playerExp}; }

    // Returns only once the coins are on screen, so callers may read the rewards straight away.
    void Win() {
        Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
        for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
        game.Until("ResultScreen/Coins");
    }
    int Shown(std::string_view reward) { return std::stoi(game.TextOf(fmt::format("ResultScreen/{}/Amount", reward))); }

    Driver game{{.returningPlayer = true}};
};

TEST_F(MatchScreens, ASearchCanBeLeftAndTheNextLeadsThroughAMatchAndBack) {
    game.Until("BattleButton");
    game.Tap("BattleButton");
    // From its first frame the search is under way, and may be left.
    game.Step(true);
    EXPECT_EQ(game.TextOf("LookingForOpponentScreen/Status"), "WAITING 0");
    EXPECT_TRUE(game.Find("LookingForOpponentScreen/Exit"));
    game.Tap("LookingForOpponentScreen/Exit");
    // Long enough for a search that was not really cancelled to put the player in a room after
    // all.
    game.Wait(12);
    EXPECT_FALSE(Use<Network>().InRoom());

    // Taken before the match, to show at the end that even a loss adds experience.
    const int rating = Profile().playerExp;
    game.Tap("BattleButton");
    game.Until("VersusScreen");
    // The loading screen fades out over it as a picture: its words leave as the fade begins.
    game.WaitFor(
        [] {
            const auto* loading = App::Get<IDialogsService>().GetOpenedDialogByName(ViewName::LoadingScreen);
            return !loading || loading->IsClosing();
        },
        30, "the loading screen to go");
    EXPECT_FALSE(game.Find("LoadingScreen/Wordmark"));
    // It hides the warm-up's controls at once: only its panels fade in.
    const Group* whole = game.Until("SpawnDialog").Get<Group>();
    EXPECT_TRUE(!whole || whole->alpha == 1);
    // Out of the slots that the arena offers.
    EXPECT_TRUE(game.TextOf("SpawnDialog/Counter").ends_with("/20")) << game.TextOf("SpawnDialog/Counter");
    // Three slots on, wrapping round: team 18 gives slot 1. It always differs from the present
    // team, so the check of OurTeam further down proves that the tap took effect.
    const int slot = (Battle::Mode().OurGameInfo()->team + 3) % 20;
    game.Tap(fmt::format("Point{}", slot));
    // The map and the message name the point alike.
    const std::string number = std::to_string(slot);
    EXPECT_EQ(game.TextOf(fmt::format("Point{}/Label", slot)), number);
    // The space keeps slot 5 from matching a message that ends in 15.
    game.WaitFor([&] { return game.TextOf("SpawnDialog/Side/Message").ends_with(" " + number); }, 5, "the message");
    // The battle screen comes with the tank, which may be before the dialog has heard that the battle is on.
    game.Until("GameScreen");
    game.UntilGone("SpawnDialog", 0.4);
    // Nor does it come back to close, when the countdown or the master's word catches up.
    for (int step = 0; step < 40; ++step) {
        // Forty steps of 0.05 make two seconds, looked at often enough to catch a brief return.
        game.Wait(0.05);
        ASSERT_FALSE(game.Find("SpawnDialog")) << "over the battle screen";
    }
    Battle::WaitForTanks(game, Battle::Bots::Idle);
    EXPECT_EQ(BaseGameMode::OurTeam(), slot);

    Battle::Kill(Battle::OurTank());
    game.Until("ResultScreen");
    game.Tap("ResultScreen/Continue");  // Only cuts the banner short.
    game.Until("ResultScreen/Coins");
    EXPECT_EQ(game.TextOf("Place/Count"), "#15");
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Exp/Incoming"),
              fmt::format("+{}", GameSettings::Instance().addExpOnLose));
    EXPECT_FALSE(game.Find("ResultScreen/Double"));
    game.Tap("ResultScreen/Continue");
    game.Until("BattleButton");
    EXPECT_GT(Profile().playerExp, rating);
}

TEST_F(MatchScreens, TheResultClosesTheBattlesViewsAndShowsTheRewardsBeforeContinueLeaves) {
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    // Opened during the battle, so that the result has a view to close.
    Dialogs::Show(ViewName::GameOptionsDialog);
    game.Until("GameOptionsDialog");
    Battle::Kill(Battle::OurTank());
    game.Until("ResultScreen");
    game.UntilGone("GameOptionsDialog", 1);

    // A double click, then a double Enter, while the banner holds and the rating counts up.
    game.Wait(0.2);
    game.Tap("ResultScreen/Continue");
    game.Wait(0.1);
    game.Tap("ResultScreen/Continue");
    game.Wait(0.1);
    game.PressKey(Key::Enter);
    game.Wait(0.1);
    game.PressKey(Key::Enter);
    game.Wait(0.3);
    EXPECT_TRUE(game.Find("ResultScreen")) << "a press before the rewards only ends the pause";
    // The button goes before the rewards come and returns together with them. Waiting for it to
    // vanish first keeps the next wait from being met by the old button.
    game.UntilGone("ResultScreen/Continue", 3);
    EXPECT_FALSE(game.Find("Details/RewardPage"));
    game.Until("ResultScreen/Continue", 2);
    EXPECT_TRUE(game.Find("Details/RewardPage"));
    game.Tap("ResultScreen/Continue");
    Battle::WaitForLobby(game);
}

TEST_F(MatchScreens, TheScoresSetThePlayerAgainstEverybodyElseOrSideAgainstSide) {
    // What an arena's score tab should show. `captures` also tells whether the match is played
    // side against side, which decides how many rows the allies' list has.
    struct Case {
        Battle::Arena arena;
        std::string allies, enemies;
        bool captures;
    };
    for (const auto& [arena, allies, enemies, captures] : {
             Case{Battle::Arena::Canyon, "You", "Opponents", false},
             Case{Battle::Arena::Harbour, "Your side", "Enemy", true},
         }) {
        SCOPED_TRACE(static_cast<int>(arena));
        Battle::Enter(game, arena, Battle::Bots::Idle);
        Battle::Kill(Battle::OurTank());
        game.Until("Details/RewardPage", 10);
        game.Tap("TeamTab");
        EXPECT_EQ(game.TextOf("Allies/Side"), allies);
        EXPECT_EQ(game.TextOf("Enemies/Side"), enemies);
        EXPECT_EQ(game.Find("Allies/Columns/Captures") != nullptr, captures);
        EXPECT_EQ(game.Find("Enemies/Columns/Captures") != nullptr, captures);
        // Looks the list up on each call, so no row is kept from the previous arena's screen. The
        // list must be there, as the result of Find is used unchecked.
        const auto rows = [&](std::string_view list) { return game.Find(list)->GetAllBelow<StatsScreenItem>(); };
        const int ourSide =
            static_cast<int>(std::ranges::count_if(Battle::Mode().playerGameInfos, [](const auto& info) {
                return !Sides::AreEnemies(info->team, BaseGameMode::OurTeam());
            }));
        // Without sides the player stands alone in the upper list, however many Sides counts as
        // friends. With them, five of ten players on our side give five rows here, and the sum
        // below has to reach ten, so nobody is missing or listed twice.
        EXPECT_EQ(std::ssize(rows("Allies/Content")), captures ? ourSide : 1);
        EXPECT_EQ(std::ssize(rows("Allies/Content")) + std::ssize(rows("Enemies/Content")),
                  std::ssize(Battle::Mode().playerGameInfos));
        EXPECT_EQ(game.Find("Enemies/Content/StatsRow/Captures") != nullptr, captures);
        game.Tap("ResultScreen/Continue");
        // The next arena is entered in the same game, so it must be back in the lobby first.
        Battle::WaitForLobby(game);
    }
}

TEST_F(MatchScreens, AGainPastTheThresholdShowsTheNextLevelAndItsReward) {
    Battle::WaitForLobby(game);
    // Stops five short of the level's upper bound: with a bound of 100 and 20 held, it asks for
    // 75. The assertion after it makes sure that the win alone crosses the threshold.
    WinRating(Ranks::SpanOf(1).to.value() - Profile().playerExp - 5);
    ASSERT_EQ(App::Get<IPlayerDataService>().PlayerLevel(), 1);
    Win();
    ASSERT_GT(App::Get<IPlayerDataService>().PlayerLevel(), 1);
    EXPECT_EQ(game.TextOf("ResultScreen/Progress/Level"), "2");
    // The coming reward is counted from the level that the match started at.
    int rewarded = 2;
    while (Ranks::RewardsOf(rewarded).empty()) ++rewarded;
    EXPECT_EQ(game.TextOf("ResultScreen/Progress/NextLevel"), fmt::format("LVL {}", rewarded));
}

TEST_F(MatchScreens, AWinIsSavedAtOnceAndAFinishedVideoDoublesItOnce) {
    Battle::WaitForLobby(game);
    const int coins = Profile().coins;
    const int exp = Profile().playerExp;
    Win();
    const int won = Shown("Coins");
    // The coins are in the record before the video or Continue is pressed, so leaving here would
    // lose nothing.
    EXPECT_EQ(Profile().coins, coins + won);
    // The experience counted up beside the rating, and the opponent's badge stands beside the player's.
    const int winExp = GameSettings::Instance().addExpOnWin;
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Exp/Current"), std::to_string(exp + winExp));
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Exp/Incoming"), fmt::format("+{}", winExp));
    EXPECT_TRUE(game.Find("ResultScreen/Rank") && game.Find("ResultScreen/EnemyRank"));

    game.Tap("ResultScreen/Double");
    // The win is already paid, so the video adds it once more: 100 coins and a win of 30 go from
    // 130 to 160.
    game.WaitFor([&] { return Profile().coins == coins + 2 * won; }, 15, "the doubled coins");
    // Leaves time for the shown amount to catch up and for a second payment, if there were one, to
    // arrive.
    game.Wait(1);
    EXPECT_EQ(Shown("Coins"), 2 * won);
    EXPECT_FALSE(game.Find("ResultScreen/Double") || game.Find("OpenChest"));

    const auto wealth = Wealth();
    // Calls the handler directly because its button is not on screen.
    Scenes::Find<ResultDialog>()->OnOpenCaseButtonClick();  // The chest has its slot, so there is nothing to buy.
    game.Restart();
    Battle::WaitForLobby(game);
    // Read after the restart, so this shows both that the doubled coins were saved and that the
    // press cost nothing.
    EXPECT_EQ(Wealth(), wealth);
    EXPECT_EQ(UserDBManager::user().GetFreeChestSlotCount(), UserTable::ChestSlotCount - 1);
}

TEST_F(MatchScreens, TheRewardsAndTheOfferShowEvenWhenTheClipStopsShortOfItsEvent) {
    Battle::WaitForLobby(game);
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
    game.Until("ResultScreen");
    auto& clip = Scenes::Find<ResultDialog>()->Self().Require<Animator>();
    // Stops the clip partway, after the details have begun. The coins and the offer then have a
    // second each to appear without its help.
    game.WaitFor([&] { return clip.Time() > 0.8f; }, 10, "the details");
    clip.Stop();
    game.Until("ResultScreen/Coins", 1);
    game.Until("ResultScreen/Double", 1);
}

TEST_F(MatchScreens, ASkippedVideoGivesNothingAndAChestWithoutASlotIsBoughtOnce) {
    Battle::WaitForLobby(game);
    // Fills every slot, so that the chest from the win has nowhere to go and is offered for sale
    // instead.
    for (int slot = 0; slot < UserTable::ChestSlotCount; ++slot) UserDBManager::user().SetChestToSlot(slot, 2);
    Win();
    const auto wealth = Wealth();
    game.Tap("ResultScreen/Double");
    game.Tap("SkipVideoButton", 6);
    game.UntilGone("SkipVideoButton");
    EXPECT_EQ(Wealth(), wealth);

    // Kept to show that buying this chest leaves the shop's wait for its free chest alone.
    const DateTime freeChestWait = Profile().shopFreeChestOpenDate;
    const int gems = Profile().gems;
    game.Tap("ResultScreen/OpenChest");
    const auto afterPurchase = Wealth();
    EXPECT_NE(Profile().gems, gems);
    // A second press, made through the handler in case the button has gone. The dialog itself may
    // have closed too, hence the null check.
    if (auto* result = Scenes::Find<ResultDialog>()) result->OnOpenCaseButtonClick();
    EXPECT_EQ(Wealth(), afterPurchase);
    EXPECT_EQ(Profile().shopFreeChestOpenDate, freeChestWait);
    game.Until("CaseOpeningScreen", 30);
}

TEST_F(MatchScreens, TheTankChoicePicksALivingTankWhenTimeRunsOut) {
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    const auto chosen = [] { return Use<Network>().LocalPlayer().properties.Get<int>(PlayerKey::CurrentTank, 0); };
    const int tank = chosen();
    // Clears the choice but remembers the tank in `tank`, the one that the screen is expected to
    // pick by itself.
    Use<Network>().SetPlayerProperties({{PlayerKey::CurrentTank, 0}});
    Dialogs::Show(ViewName::TankChooseScreen);
    game.Wait(9);
    EXPECT_EQ(game.TextOf("TankChooseScreen/Crews"), "1");
    // After nine seconds nothing may be chosen yet. The choice has to come by the time the screen
    // goes, within the next three.
    EXPECT_EQ(chosen(), 0);
    game.UntilGone("TankChooseScreen", 3);
    EXPECT_EQ(chosen(), tank);
}

TEST_F(MatchScreens, TheSideChoiceTakesOnePressAndGoesWhenTheMatchIsOn) {
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    // Shown without its animation, so the tap can follow directly.
    Dialogs::Show(ViewName::ChooseSideScreen, DialogCreationOptions::DisplayWithoutAnimation);
    game.Tap("SideB");
    // One press locks the other side as well, so a quick second tap cannot change the choice.
    EXPECT_FALSE(game.Find("SideA")->Require<Button>().interactable);
    // The battle was entered before the screen was shown, so the match is already on and the
    // screen should leave by itself.
    game.UntilGone("ChooseSideScreen", 2);
}

}  // namespace
}  // namespace Quorval
