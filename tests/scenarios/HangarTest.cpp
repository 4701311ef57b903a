/*
 * Plays through the hangar, the arsenal and the crew screen by tapping widgets, then compares what
 * is shown with the saved player state. Gifts set up rank, coins or cards, mostly before a screen
 * opens, so that a tank starts out locked, for sale or owned. Purchase tests note balances first
 * and check the exact difference afterwards. Two tests restart the game to show that the selection
 * and the sort order survive.
 */
#include "game/data/settings/ShopSettings.h"
#include "game/tanks/TankSpawnData.h"
#include "tests/scenarios/HangarFixture.h"

namespace Quorval {
namespace {

struct Hangar : HangarFixture {
    std::string PanelTitle() { return game.TextOf("TankPanel/TankTitle"); }

    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const TankRecord* tank : Player().HangarSortedTankList) names.push_back(tank->tankName);
        return names;
    }
};

TEST_F(Hangar, AClickChoosesATankAndADragDoesNot) {
    OpenHangar();
    EXPECT_EQ(PanelTitle(), "BULWARK");
    int actions = 0;
    int clicks = 0;
    auto& card = Showing<TanksListItem>("SkitterCard");
    // The card's own handler is copied into the wrapper before being replaced, and is still
    // called; without that, a tap would be counted but no tank chosen.
    card.OnItemClick = [&, choose = card.OnItemClick](const TankRecord& tank, bool isOpen) {
        ++actions;
        choose(tank, isOpen);
    };
    card.button().clicked.Connect(card, [&] { ++clicks; });

    const auto drag = [&](Vec2 by) {
        // The centre is looked up for every drag, since an earlier one may have scrolled the list.
        const Vec2 from = CentreOf("SkitterCard");
        game.Drag(from, from + by, 0.5);
        game.Wait(1.5);
    };
    // With the drag of 69 below, this places the limit between 69 and 71 along the list: 71 gives
    // no click, while 69 still does, despite moving 200 across it.
    drag({71, 0});
    EXPECT_EQ(std::pair(actions, clicks), std::pair(0, 0));
    EXPECT_EQ(PanelTitle(), "BULWARK");

    game.Tap("SkitterCard");
    EXPECT_EQ(std::pair(actions, clicks), std::pair(1, 1));
    EXPECT_EQ(PanelTitle(), "SKITTER");
    game.Until("DeckPedestal0/Skitter");
    game.UntilGone("DeckPedestal0/Bulwark");

    // Only movement along the list counts, and a little of it is forgiven.
    drag({69, 200});
    // Both counters rise from 1 to 2 although Skitter is already chosen, so a repeated click still
    // reaches the handler.
    EXPECT_EQ(std::pair(actions, clicks), std::pair(2, 2));
}

TEST_F(Hangar, PressingASecondCardReleasesTheFirst) {
    OpenHangar();
    game.Post(TouchEvent{1, TouchEvent::Phase::Began, CentreOf("SkitterCard")});
    game.Step();
    game.Post(TouchEvent{2, TouchEvent::Phase::Began, CentreOf("PikemanCard")});
    game.Step();
    // No finger has lifted yet: the second press alone completes the click on the first card.
    EXPECT_EQ(PanelTitle(), "SKITTER");
    game.Post(TouchEvent{2, TouchEvent::Phase::Ended, CentreOf("PikemanCard")});
    // The first finger lifts last. If its release still counted, the title would go back to
    // SKITTER.
    game.Post(TouchEvent{1, TouchEvent::Phase::Ended, CentreOf("SkitterCard")});
    game.Step();
    EXPECT_EQ(PanelTitle(), "PIKEMAN");
}

TEST_F(Hangar, AReusedCardShowsOnlyTheMarksOfItsTankAndTab) {
    // Skitter is now unlocked but not owned, which is why it shows a price while Sovereign shows
    // its unlock level.
    Gifts::Rank(UnlockRank(Tank("Skitter")));
    OpenHangar();
    auto& card = Showing<TanksListItem>("BulwarkCard");
    using enum MainMenuTab;
    // One card goes through all the rows in order, so a mark left on by an earlier row would show
    // up in a later one: Mule has a CardsBar in the arsenal and must lose it in the hangar. Inside
    // this test, Hangar means the tab, not the fixture.
    for (const auto& [tab, tank, expected] :
         {std::tuple{Hangar, "Sovereign", "UnlocksAt"}, std::tuple{Hangar, "Skitter", "Price"},
          std::tuple{Hangar, "Bulwark", "SelectedMark"}, std::tuple{Arsenal, "Skitter", "NotFound"},
          std::tuple{Arsenal, "Mule", "CardsBar"}, std::tuple{Hangar, "Mule", ""},
          std::tuple{Arsenal, "Sovereign", "NotFound"}, std::tuple{Lobby, "Bulwark", ""}}) {
        Player().MainMenuTab = tab;
        card.InitData(Tank(tank));
        std::string shown;
        for (const char* mark : {"UnlocksAt", "Price", "SelectedMark", "NotFound", "CardsBar", "Level"}) {
            // Names of active marks are joined, so an extra mark fails the row as surely as a
            // missing one. Find must return inactive marks too, as its result is dereferenced.
            if (card.Self().Find(mark)->IsActive()) shown += mark;
        }
        EXPECT_EQ(shown, expected) << tank << " on tab " << static_cast<int>(tab);
    }
}

TEST_F(Hangar, ABoughtAndSelectedTankGoesIntoBattleAfterARestart) {
    Gifts::Rank(UnlockRank(Tank("Skitter")));
    OpenHangar();
    game.Tap("SkitterCard");
    const int price = Level("Skitter").item->cost;
    const int coins = Player().Coins();
    // The shop opens only for a price the player cannot pay, so the starting coins have to be
    // below it.
    ASSERT_LT(coins, price);
    ExpectShopOpens("BuyTank", InstantShopTab::Exchange);
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_FALSE(Level("Skitter").IsOwned());

    // Enough for two purchases, so a double click that paid twice would be noticed: one payment
    // leaves coins + price, two would leave just coins.
    Gifts::Coins(2 * price);
    DoubleClick("BuyTank");
    game.Until("TankItemPurchaseItem");
    game.Tap("Select", 10);
    EXPECT_EQ(Player().Coins(), coins + price);
    WaitForTopBar();
    EXPECT_FALSE(game.Find("TankItemPurchaseItem"));
    EXPECT_TRUE(game.Find("SkitterCard/SelectedMark"));
    EXPECT_FALSE(game.Find("BulwarkCard/SelectedMark"));
    EXPECT_EQ(game.TextOf("TanksCount"), "2 / 6");

    // The second deck still holds Bulwark, which shows that Select changed only the deck in use.
    game.Tap("Deck2");
    EXPECT_EQ(game.TextOf("DeckSlot1/TankName"), "BULWARK");
    game.Tap("Deck1");
    EXPECT_EQ(game.TextOf("DeckSlot1/TankName"), "SKITTER");

    game.Restart();
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    EXPECT_EQ(TankSpawnData::Of(Battle::OurTank().TankObject())->idTankUpgrade, Level("Skitter").upgrade->id);
}

TEST_F(Hangar, TheSortCyclesAndIsKept) {
    using Names = std::vector<std::string>;
    // Owned above the player's rank, so it leads; Dervish and Halberd are locked, so they trail.
    GiveTank("Sovereign");
    Gifts::Rank(UnlockRank(Tank("Pikeman")));
    OpenHangar();
    EXPECT_EQ(ListedNames(), (Names{"Bulwark", "Sovereign", "Skitter", "Pikeman", "Dervish", "Halberd"}));

    game.Tap("Sort");
    EXPECT_EQ(Player().CurrentSort(), HangarTankSort::Rarity);
    // Sorting works inside groups: owned, then unlocked, then locked. By rarity Sovereign
    // overtakes Bulwark, and Halberd moves to index 4, ahead of Dervish, but neither leaves its
    // group.
    EXPECT_EQ(ListedNames()[0], "Sovereign");
    EXPECT_EQ(ListedNames()[4], "Halberd");

    game.Tap("Sort");
    EXPECT_EQ(game.TextOf("Sort"), "POWER");
    const Names byPower = ListedNames();
    // Compares indices 0 with 1, 2 with 3 and 4 with 5, the two tanks of each group. Power may
    // rise from one group to the next.
    for (const std::size_t i : {0, 2, 4}) EXPECT_GE(Level(byPower[i]).Power(), Level(byPower[i + 1]).Power());

    game.Tap("Sort");
    Restart();
    OpenHangar();
    EXPECT_EQ(game.TextOf("Sort"), "CLASS");
    EXPECT_EQ(ListedNames(), (Names{"Sovereign", "Bulwark", "Skitter", "Pikeman", "Dervish", "Halberd"}));
    EXPECT_LT(CentreOf("SovereignCard").x, CentreOf("BulwarkCard").x);
    // The fourth tap closes the cycle: rank, rarity, power, class, then rank again.
    game.Tap("Sort");
    EXPECT_EQ(Player().CurrentSort(), HangarTankSort::Rank);
}

TEST_F(Hangar, ATankAboveThePlayersRankIsNotForSaleUnlessItIsAProduct) {
    OpenHangar();
    game.Tap("DervishCard");
    EXPECT_FALSE(game.Find("BuyTank"));
    EXPECT_EQ(game.TextOf("TankPanel/UnlockRank"), "LEVEL " + std::to_string(UnlockRank(Tank("Dervish"))));

    // Changes the shared settings in place. The card is tapped again afterwards, and this time the
    // buy button is there although the rank has not changed.
    const_cast<ShopSettings&>(ShopSettings::Instance()).productTanks = {Level("Dervish").item->id};
    const int coins = Player().Coins();
    game.Tap("DervishCard");
    game.Tap("BuyTank");
    EXPECT_TRUE(Level("Dervish").IsOwned());
    // A product tank is not paid for with coins.
    EXPECT_EQ(Player().Coins(), coins);
    game.Until("Select");
}

TEST_F(Hangar, TheDialogSellsMissingCardsOnlyWhileSomeAreMissing) {
    GiveCards("Cinder", 1);
    OpenHangar();
    Dialogs::Show(ViewName::InfoUpgradeScreen, DialogCreationOptions::None, &Tank("Cinder"));
    const int gems = Player().Gems();
    const int price = std::stoi(game.Until("BuyCards/Cost").Require<Text>().Get());
    // With a price of zero, the gem check below would pass even if nothing had been charged.
    ASSERT_GT(price, 0);
    DoubleClick("BuyCards");
    game.Until("InfoUpgradeScreen/Use");
    EXPECT_TRUE(Level("Cinder").IsOwned());
    EXPECT_EQ(Player().Gems(), gems - price);

    // Cinder is not in the hangar's list, so this wraps to the list's last tank, which takes no cards.
    Gifts::Rank(12);
    game.Tap("Previous");
    EXPECT_EQ(game.TextOf("InfoUpgradeScreen/Title"), "SOVEREIGN");
    EXPECT_FALSE(game.Find("BuyCards"));
    // Sovereign is last in the list, so going forward wraps round to the first tank.
    game.Tap("Next");
    EXPECT_EQ(game.TextOf("InfoUpgradeScreen/Title"), "BULWARK");
}

TEST_F(Hangar, ACrewMemberIsHiredAndInputComesBack) {
    // Read before hiring, because ItemCrew moves on to the next member afterwards and may have
    // another cost.
    const int price = Player().ItemCrew()->cost;
    const int gems = Player().Gems();
    game.Tap("CrewButton", 5);
    // Two quick taps must hire one member and take one price.
    DoubleClick("Hire");
    EXPECT_EQ(Player().CrewCount(), 2);
    EXPECT_EQ(Player().Gems(), gems - price);
    game.WaitFor([&] { return game.TextOf("CrewInfoScreen/CrewCount") == "2/5"; }, 5, "the new count");

    ASSERT_LT(Player().Gems(), Player().ItemCrew()->cost);
    ExpectShopOpens("Hire", InstantShopTab::Bank);
    // This has to cover all the remaining hires, since the loop ends only when ItemCrew is null.
    // The Hire button is gone from then on.
    Gifts::Gems(1000);
    while (Player().ItemCrew()) game.Tap("Hire");
    EXPECT_FALSE(game.Find("Hire"));
    Close("CrewInfoScreen");
}

}  // namespace
}  // namespace Quorval
