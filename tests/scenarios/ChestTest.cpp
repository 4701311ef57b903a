/*
 * Plays chests from the lobby and the shop through their life: granted, put in a slot, waited out
 * or paid for, revealed and summed up. The tests set and read the player's state directly but
 * press the real buttons, so that the screens are checked against the data. A reward list in the
 * player data feeds the reveal and shrinks as rewards are turned, which is why a test that needs
 * its contents takes a copy first. Time is skipped rather than waited for, and a restart in the
 * middle checks what was kept.
 */
#include "engine/core/Preferences.h"
#include "game/online/ads/AdvertisementService.h"
#include "game/ui/shared/chests/Chests.h"
#include "tests/scenarios/ShopFixture.h"

namespace Quorval {
namespace {

struct Chest : ShopFixture {
    // Opens a chest with chosen contents, without a slot or a purchase. The list has to be in
    // place before the notification, as that is what starts the opening; the call returns once the
    // opening screen is up.
    void Stage(std::vector<ItemData> rewards, int chestId = 11) {
        Player().BoxOpenRewardList = std::move(rewards);
        App::Notify(NotificationType::OpenContainerFromLobby, Chests::Find(chestId));
        game.Until("CaseOpeningScreen");
    }
    // One tap completes the turn of the current reward; it takes another tap on the same area to
    // go on to the next.
    void FinishTurn() {
        game.Tap("TapArea");
        game.Wait(0.5);
    }
    void LeaveBySummary() {
        game.Until("Summary");
        game.Tap("TapArea");
        game.Until("MainMenuPanel");
        game.Wait(0.5);
    }
    int UnlockPrice() { return std::stoi(game.TextOf("UnlockNow/Amount")); }
    /// Puts the chest into the slot and starts its wait, as a tap on Start would.
    void Unlocking(int slot, int chestId = 11) {
        User().SetChestToSlot(slot, chestId);
        User().StartOpenChestInSlot(slot);
        App::Notify(NotificationType::UpdateCaseSlots);
    }
};

TEST_F(Chest, TheFreeOneOpensOnABareStageAndEachClickTurnsAReward) {
    OpenDaily();
    const int coins = Player().Coins();
    ClickTwiceAtOnce("FreeButton");
    const std::vector<ItemData> rewards = Player().BoxOpenRewardList;
    game.Wait(1);
    EXPECT_TRUE(game.Find("CaseContainer/Gift"));
    for (const char* view : {"DailyScreen", "TopPanel", "MainMenuPanel", "CaseOpeningScreen"}) {
        EXPECT_FALSE(game.Find(view)) << view;
    }

    game.Until("CaseOpeningScreen");
    game.Until("CoinsFace/Count");
    EXPECT_EQ(Player().Coins(), coins + std::stoi(game.TextOf("CoinsFace/Count")));
    // The count is already lowered inside the body: with three rewards the list has to hold 2, 1
    // and 0 after the turns.
    for (std::size_t left = rewards.size(); left-- > 0;) {
        FinishTurn();
        EXPECT_EQ(Player().BoxOpenRewardList.size(), left);
        game.Tap("TapArea");
    }
    game.Tap("TapArea");  // The chest is still closing.
    EXPECT_EQ(game.Until("Summary/Rewards").ChildCount(), std::ssize(rewards));
    LeaveBySummary();
    WaitForTopBar();

    OpenDaily();
    EXPECT_FALSE(game.Find("FreeButton"));
    WatchVideo("FreeVideoButton");
    game.Until("FreeButton", 0.1);
}

TEST_F(Chest, QuittingInMidRevealLosesNothingAndTheCountdownGoesOn) {
    OpenDaily();
    const int coins = Player().Coins();
    game.Tap("FreeButton");
    // Money has item id 0, so the greatest id picks out a card reward, whose count can be compared
    // after the restart.
    const ItemData cards = std::ranges::max(Player().BoxOpenRewardList, {}, &ItemData::idItem);
    const auto granted = std::pair{Wealth(), CardsOf(cards.idItem)};
    game.Until("CaseOpeningScreen");

    // One hour gone leaves a little under three on the timer, so the wait counts from the click
    // and not from the restart. Another three hours bring the free button back.
    game.Skip(3600);
    Restart();
    EXPECT_GT(Player().Coins(), coins);
    EXPECT_EQ(std::pair(Wealth(), CardsOf(cards.idItem)), granted);
    OpenDaily();
    EXPECT_TRUE(game.TextOf("FreeTimer").starts_with("Next in\n02:59:")) << game.TextOf("FreeTimer");
    game.Skip(3 * 3600);
    game.Until("FreeButton", 0.2);
}

TEST_F(Chest, TheRevealSkipsWhatItCannotShow) {
    const int eclipse = Tank("Eclipse").idItem;
    // Two of the four can be shown. The unknown item 99999 and the entry with neither an item nor
    // a currency are dropped, and the seven keys, last in the list, turn before the Eclipse card.
    Stage(
        {{eclipse, MoneyType::None, 1}, {99999, MoneyType::None, 1}, {0, MoneyType::None, 5}, {0, MoneyType::Keys, 7}});
    FinishTurn();
    EXPECT_EQ(game.TextOf("KeysFace/Count"), "7");
    EXPECT_FALSE(game.Find("CardInfo"));
    game.Tap("TapArea");
    game.Until("CardInfo");
    EXPECT_EQ(game.TextOf("CardInfo/Level"), fmt::format("Cards to collect: {}", Level("Eclipse").item->cardCost));
    game.Tap("TapArea");
    EXPECT_EQ(game.Until("Summary/Rewards").ChildCount(), 2);
    LeaveBySummary();

    // Each chest replaces the one before, and plays through even with nothing in it.
    for (const int chestId : {1, 2, 12, 13, 14, 15}) {
        Stage({}, chestId);
        EXPECT_EQ(game.Until("CaseContainer").ChildCount(), 1);
        LeaveBySummary();
    }
}

TEST_F(Chest, OneWonInBattleFliesToItsSlotUnlocksAcrossARestartAndOpens) {
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
    game.Until("ResultScreen/Coins");
    game.Tap("ResultScreen/Continue", 10);
    game.Until("FlyingChest");
    game.UntilGone("FlyingChest");
    EXPECT_EQ(Player().BattleChestReward, nullptr);
    EXPECT_EQ(User().GetFreeChestSlotCount(), UserTable::ChestSlotCount - 1);

    Restart();
    Open("Slot0", "CasePreviewScreen");
    game.Tap("StartUnlock");
    Open("Slot0", "CasePreviewScreen");
    const int fullPrice = UnlockPrice();
    // The price falls with the time left, and half the wait passes before the restart, so a price
    // still at its full height would mean that the start time was lost.
    game.Skip(User().GetChestTimerInSlot(0) / 2);
    Restart();
    Open("Slot0", "CasePreviewScreen");
    EXPECT_LT(UnlockPrice(), fullPrice);

    game.Skip(User().GetChestTimerInSlot(0) + 1);
    game.UntilGone("CasePreviewScreen", 2);
    const int coins = Player().Coins();
    game.Tap("Slot0");
    SitThroughChest();
    EXPECT_GT(Player().Coins(), coins);
    EXPECT_EQ(User().GetFreeChestSlotCount(), UserTable::ChestSlotCount);
}

TEST_F(Chest, AnUnlockInItsLastSecondIsNotOfferedAgainAndOpensAtTheFirstTapOnceOver) {
    Unlocking(0);
    game.Skip(User().GetChestTimerInSlot(0) - 0.5);
    Open("Slot0", "CasePreviewScreen");
    EXPECT_FALSE(game.Find("StartUnlock"));
    EXPECT_TRUE(game.Find("UnlockNow"));
    game.UntilGone("CasePreviewScreen", 2);

    // Before the slot's own timer has looked again.
    Unlocking(0);
    game.Skip(User().GetChestTimerInSlot(0) + 1);
    game.Tap("Slot0");
    EXPECT_EQ(User().GetChestInSlot(0), 0) << "the first tap opens it";
    SitThroughChest();

    // Another slot's wait holds this one back only while a whole second of it is left.
    User().SetChestToSlot(0, 11);
    Unlocking(1);
    // With about 1.4 seconds left on slot 1 the start is still refused to slot 0; with about 0.4
    // it is offered.
    game.Skip(User().GetChestTimerInSlot(1) - 1.4);
    Open("Slot0", "CasePreviewScreen");
    EXPECT_FALSE(game.Find("StartUnlock"));
    Close("CasePreviewScreen");
    game.Skip(User().GetChestTimerInSlot(1) - 0.4);
    Open("Slot0", "CasePreviewScreen");
    EXPECT_TRUE(game.Find("StartUnlock"));
}

TEST_F(Chest, EnterStartsTheUnlockAndTurnsEveryRewardBackToTheLobby) {
    User().SetChestToSlot(0, 11);
    App::Notify(NotificationType::UpdateCaseSlots);
    Open("Slot0", "CasePreviewScreen");
    game.PressKey(Key::Enter);
    game.UntilGone("CasePreviewScreen", 2);
    EXPECT_GT(User().GetChestTimerInSlot(0), 0);
    EXPECT_FALSE(game.Find("LookingForOpponentScreen")) << "the battle button lay under the preview";

    game.Skip(User().GetChestTimerInSlot(0) + 1);
    game.Tap("Slot0");
    game.Until("CaseOpeningScreen");
    // The presses stop as soon as the lobby is back, since one more Enter there could reach the
    // battle button. Forty presses bound the loop to about 16 seconds.
    for (int presses = 0; presses < 40 && !game.Find("MainMenuPanel"); ++presses) {
        game.PressKey(Key::Enter);
        game.Wait(0.4);
    }
    game.Until("MainMenuPanel", 1);
    EXPECT_EQ(User().GetChestInSlot(0), 0);
}

TEST_F(Chest, AFlyThatIsCutShortLeavesItsChestInTheSlot) {
    OpenDaily();
    User().SetChestToSlot(2, 13);
    // This is the state a won battle leaves: the chest is in its slot already, and the reward
    // fields only drive the flight. Cutting the flight short may therefore clear them without
    // losing the chest.
    Player().BattleChestReward = Chests::Find(13);
    Player().BattleChestRewardSlot = 2;
    game.Tap("BattleTab");
    game.Until("FlyingChest");
    OpenDaily();
    EXPECT_EQ(Player().BattleChestReward, nullptr);
    EXPECT_EQ(User().GetFreeChestSlotCount(), UserTable::ChestSlotCount - 1);
    Open("BattleTab", "BattleScreen");
    Open("Slot2", "CasePreviewScreen");
}

TEST_F(Chest, OneForGemsIsPaidOnceAndReturnsToTheShop) {
    Gifts::Gems(100);
    const int gems = Player().Gems();
    Dialogs::Show(ViewName::ShopCasePreviewScreen, DialogCreationOptions::None, {13, MainMenuTab::Shop});
    ClickTwiceAtOnce("BuyNow");
    int gemsInside = 0;
    for (const ItemData& reward : Player().BoxOpenRewardList) {
        if (reward.moneyType == MoneyType::Gems) gemsInside += reward.count;
    }
    EXPECT_EQ(Player().Gems(), gems - DBManager::chestTable().GetChestCost(13).cost + gemsInside);
    SitThroughChest();
    game.Until("ShopScreen");
}

TEST_F(Chest, AVideoSpeedsUpAnUnlockAndOtherSlotsCostTheirFullPrice) {
    User().SetChestToSlot(1, 2);
    Unlocking(0, 14);
    Open("Slot0", "CasePreviewScreen");
    EXPECT_EQ(game.TextOf("CasePreviewScreen/Timer"), "2h 59min");
    // One video short of the daily limit, so that the single video watched here takes half an hour
    // off and also uses up the day's allowance.
    Runtime::Prefs().SetInt(AdvertisementService::CaseOpenSpeedUpCountKey,
                            AdvertisementService::CaseOpenSpeedUpMaxCount - 1);
    WatchVideo("SpeedUp");
    EXPECT_EQ(game.TextOf("CasePreviewScreen/Timer"), "2h 29min");
    EXPECT_FALSE(game.Find("SpeedUp")) << "that was the day's last video";
    Close("CasePreviewScreen");

    // This chest is priced in keys, so no amount of gems opens it.
    Gifts::Gems(1000);
    User().RemoveKeys(Player().Keys(), OutcomeMoneyReasons::None);
    Open("Slot1", "CasePreviewScreen");
    EXPECT_TRUE(game.Find("Busy"));
    ExpectShopOpens("UnlockNow", InstantShopTab::Keys);
    // The price is 10 keys: 25 leaves 15 after one payment, and a second payment by the second
    // click would leave 5.
    User().AddKeys(25, IncomeMoneyReasons::IapShop);
    ClickTwiceAtOnce("UnlockNow");
    EXPECT_EQ(Player().Keys(), 15);
    SitThroughChest();
    EXPECT_EQ(User().GetChestInSlot(1), 0);
}

}  // namespace
}  // namespace Quorval
