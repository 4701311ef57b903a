/*
 * Drives the hangar's arsenal screen as a player would and compares what it shows with the
 * player's stored levels, cards and coins. Scenarios first hand out tanks and cards directly, then
 * open the screen, tap cards and buttons, and read texts and marks back. The purchase scenario
 * follows an upgrade from the button through its presentation into a battle, so its steps build on
 * one another.
 */
#include "game/battle/IGameService.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/ui/hangar/screens/ArsenalScreen.h"
#include "tests/scenarios/HangarFixture.h"

namespace Quorval {
namespace {

using Arsenal = HangarFixture;

TEST_F(Arsenal, SectionsListOwnedTanksFirstAndThenThoseBeingCollected) {
    // Bombard gets its whole card cost and Wisp a single card, which puts one tank on each side of
    // the NotFound mark.
    GiveCards("Bombard", Level("Bombard").item->cardCost);
    GiveCards("Wisp", 1);
    OpenArsenal();
    std::vector<std::string> names;
    for (const auto& card : Showing<ArsenalScreen>("ArsenalScreen").Items())
        names.push_back(card->TankRecord()->tankName);
    EXPECT_EQ(names, (std::vector<std::string>{"Mule", "Gnat", "Thorn", "Anvil", "Flicker", "Harpoon", "Bombard",
                                               "Wisp", "Cinder", "Monolith", "Zephyr", "Eclipse"}));
    EXPECT_TRUE(game.Find("BombardCard/New"));
    EXPECT_FALSE(game.Find("BombardCard/NotFound"));
    EXPECT_TRUE(game.Find("WispCard/NotFound"));

    game.Tap("ThornCard");
    EXPECT_TRUE(game.Find("TankPanel/NotFoundYet"));
    // Leaving and coming back shows what the screen keeps: Thorn is still selected, while
    // Bombard's New mark is gone although its card was never tapped.
    OpenHangar();
    OpenArsenal();
    EXPECT_EQ(game.TextOf("TankPanel/TankTitle"), "THORN");
    EXPECT_FALSE(game.Find("BombardCard/New"));
}

TEST_F(Arsenal, CentringEndsOnTheCardAndLeavesAPageThatFitsAlone) {
    OpenArsenal();
    auto& screen = Showing<ArsenalScreen>("ArsenalScreen");
    // Runs the scrolling animation to its end, so that positions read afterwards are final.
    const auto centre = [&](std::string_view card) {
        // Also a card that the page keeps out of sight.
        const RoutineHandle run = screen.Run(screen.AnimatedCenterOnItem(Scenes::FindObject(card)->Require<Widget>()));
        game.WaitFor([&] { return !run.IsRunning(); }, 5, "the page to stop");
    };
    // At this height the whole page fits, so centring has nothing to scroll and the card must not
    // move at all.
    screen.TanksListScrollRect().GetWidget().SetHeight(1650);
    game.Step();
    const Vec2 before = CentreOf("CinderCard");
    centre("CinderCard");
    EXPECT_EQ(CentreOf("CinderCard"), before);

    // Now the page is taller than its view, and the card has to end at the middle, to within half
    // a unit.
    screen.TanksListScrollRect().GetWidget().SetHeight(500);
    game.Step();
    centre("CinderCard");
    EXPECT_NEAR(CentreOf("CinderCard").y, CentreOf("Page").y, 0.5);
}

TEST_F(Arsenal, AnUpgradeIsPaidPresentedAndFeltInBattle) {
    GiveTank("Cinder");
    const TankLevel first = Level("Cinder");
    const TankLevel second = NextLevel("Cinder");
    // Puts the same upgrade into slots 1 and 2 of a deck and leaves that deck current. Deck 1 is
    // therefore filled last, and the purchase must not change that choice.
    const auto place = [](int deck, int upgradeId) {
        Player().SetCurrentDeck(deck);
        Player().SetPlayerTankToSlot(upgradeId, 1);
        Player().SetPlayerTankToSlot(upgradeId, 2);
    };
    place(2, first.upgrade->id);
    place(1, first.upgrade->id);
    // One card short of the price, which keeps the button disabled; the next gift supplies that
    // card and the spare ones.
    GiveCards("Cinder", second.item->cardCost - 1);
    OpenArsenal();
    game.Tap("CinderCard");
    EXPECT_TRUE(game.Find("CinderCard/InUse"));
    EXPECT_FALSE(Showing<Button>("Upgrade").interactable);
    EXPECT_EQ(game.TextOf("HitPointsRow/Value"), std::to_string(first.upgrade->hitPoints));

    // Enough for a second level too, which a double click must not buy.
    const int spareCards = 50;
    GiveCards("Cinder", 1 + spareCards);
    game.Tap("CinderCard");
    // The panel shows the present value and the increase: 1000 now and 1200 at the next level read
    // "1000+200".
    const std::string gain = std::to_string(first.upgrade->hitPoints) + "+" +
                             std::to_string(second.upgrade->hitPoints - first.upgrade->hitPoints);
    EXPECT_EQ(game.TextOf("HitPointsRow/Value"), gain);
    const int coins = Player().Coins();
    DoubleClick("Upgrade");
    EXPECT_EQ(Level("Cinder").upgrade, second.upgrade);
    EXPECT_EQ(second.CardsHeld(), spareCards);
    // A single price is gone after two clicks, so the second click bought nothing.
    EXPECT_EQ(Player().Coins(), coins - second.item->cost);
    EXPECT_EQ(Player().CurrentDeck(), 1);
    for (const int deck : {1, 2}) {
        Player().SetCurrentDeck(deck);
        // In both decks the purchase replaces the tank in slot 1, and slot 2 keeps the earlier
        // upgrade.
        EXPECT_EQ(Player().TankList()[1], second.upgrade->id);
        EXPECT_EQ(Player().TankList()[2], first.upgrade->id);
    }

    // Counts the notification sent on the way out, to show that a double click on Continue closes
    // the screen once.
    int closings = 0;
    Owner owner;
    Subscriptions watch;
    watch.Add(NotificationType::ShowNextStepMainMenuTutorial, {owner, [&] { ++closings; }});
    game.Tap("Continue");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("SpentCards"), "0/" + std::to_string(second.item->cardCost));
    EXPECT_EQ(game.TextOf("TankUpgradeScreen/HitPointsRow/Value"), gain);
    DoubleClick("Continue");
    game.UntilGone("TankUpgradeScreen");
    WaitForTopBar();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Player().SkillPoints(), second.Reward()->addSkillPoints);
    // Ends the counting before the battle begins, since the handler refers to a local variable.
    watch.Clear();

    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    // The handle turns empty when the tank's object is destroyed, which is how the wait below
    // notices the swap.
    const Ref<Object> startTank = Battle::OurTank().TankObject();
    App::Get<IGameService>().GetBasePickupSpawner()->ApplyPickupTank(Battle::OurTank().PlayerGameInfoId(),
                                                                     first.tank->id);
    game.WaitFor([&] { return !startTank; }, 10, "the swap");
    game.Wait(0.5);
    // The pickup names only the tank, not a level, so these hit points show that the swap used the
    // level just bought.
    EXPECT_EQ(Battle::OurTank().DamageHandler().HitPoints(), second.upgrade->hitPoints);
}

TEST_F(Arsenal, ATankShortOfCoinsStaysAsItIsAndTheTopLevelOffersNothing) {
    GiveTank("Cinder");
    while (NextLevel("Cinder").item->cost <= Player().Coins()) Gifts::Item(NextLevel("Cinder").item->id, 1);
    // The loop has raised the tank until the next level costs more than the coins held. With 500
    // coins and prices of 200, 400 and 900, it stops before the 900.
    const TankLevel level = Level("Cinder");
    // All the cards are there, so coins are the only thing missing and the button has to lead to
    // the exchange.
    GiveCards("Cinder", NextLevel("Cinder").item->cardCost);
    OpenArsenal();
    game.Tap("CinderCard");
    ExpectShopOpens("Upgrade", InstantShopTab::Exchange);
    EXPECT_EQ(Level("Cinder").upgrade, level.upgrade);
    EXPECT_EQ(level.CardsHeld(), NextLevel("Cinder").item->cardCost);

    while (const auto next = TankLevel::Next(Tank("Cinder"))) Gifts::Item(next->item->id, 1);
    // The levels were given behind the screen's back, so it has to be told before the card is
    // tapped.
    App::Notify(NotificationType::UpdateHangarItems);
    game.Tap("CinderCard");
    EXPECT_TRUE(game.Find("MaxLevel"));
    EXPECT_FALSE(game.Find("Upgrade"));
    EXPECT_FALSE(game.Find("CinderCard/CardsBar"));

    game.Tap("SkillsInfo");
    // Waiting for the third ability makes sure that the list is filled before the second one is
    // read.
    game.Until("TankSkillsInfoScreen/Ability3");
    EXPECT_EQ(game.TextOf("Ability2/AbilityName"), "Napalm");
}

}  // namespace
}  // namespace Quorval
