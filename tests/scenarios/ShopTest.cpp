/*
 * Plays through the shop in a running game and compares what the screens show with the player's
 * stored coins, gems and keys. Tests reach the card slots in two ways: by tapping widgets, as a
 * player would, and by editing slot records directly to set up an offer or change one behind an
 * open dialog. Wealth is typically noted just before the step under test, so that one comparison
 * covers all three currencies. A slot edited while its screen is up needs a ShopTankListUpdate
 * notification before the widgets are expected to follow.
 */
#include "engine/core/Sqlite.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "game/framework/alerts/AlertDialog.h"
#include "game/ui/shop/cards/CardShop.h"
#include "tests/game/data/storage/FailingWrites.h"
#include "tests/scenarios/ShopFixture.h"

namespace Quorval {
namespace {

struct Shop : ShopFixture {
    // The card slots draw on tanks the player owns, and the refill test below accepts just these
    // two names.
    Shop() {
        GiveTank("Mule");
        GiveTank("Gnat");
    }

    static UserTankShopSlotRecord& Slot(int slot) { return UserDBManager::userTankShopSlotTable().FillSlot(slot); }

    // Leaves the purchase dialog open, so callers close it themselves. Both clicks land before the
    // single step, so the second meets a purchase that has already begun but a button that has not
    // yet been hidden.
    void BuyFirstSlot() {
        Open("CardSlot1/Buy", "TankItemPurchaseScreen");
        ClickTwiceAtOnce("TankItemPurchaseScreen/Buy");
        game.Step();
        EXPECT_TRUE(game.Find("Purchased") && !game.Find("TankItemPurchaseScreen/Buy")) << "while the cards fly";
    }
};

TEST_F(Shop, ACardOfferSellsOnceAndShowsInTheArsenal) {
    Gifts::Coins(1000);
    // The first slot draws common tanks, which the arsenal does not list.
    GiveTank("Anvil");
    const int card = Tank("Anvil").idItem;
    CardShop::RenewIfDue();
    // The slots are filled first, because a renewal still due would overwrite this offer when the
    // screen opens.
    Slot(1).Change([&] { Slot(1).idItem = card; });
    OpenDaily();
    // Both figures are fixed before the double click. At a price of 100, one sale leaves 100 coins
    // fewer, while a second would leave 200 fewer and fail the check.
    const int coinsAfter = Player().Coins() - Slot(1).totalPrice;
    const int cardsAfter = CardsOf(card) + Slot(1).count;
    EXPECT_EQ(game.TextOf("CardSlot3/UnlocksAt"), "UNLOCKS AT:\nRANK 2");

    BuyFirstSlot();
    game.Wait(2);
    EXPECT_TRUE(game.TextOf("TankItemPurchaseScreen/CardsBar").starts_with(fmt::format("{}/", cardsAfter)));
    Close("TankItemPurchaseScreen");
    EXPECT_EQ(Player().Coins(), coinsAfter);
    EXPECT_TRUE(game.Find("CardSlot1/Bought") && !game.Find("CardSlot1/Buy"));
    WaitForTopBar();

    OpenArsenal();
    EXPECT_EQ(Showing<TanksListItem>("AnvilCard").ProgressBar().Count(), cardsAfter);
}

TEST_F(Shop, OnAFullDiskAPurchaseIsToldOnceAndTheGameGoesOn) {
    Gifts::Coins(1000);
    CardShop::RenewIfDue();
    OpenDaily();
    const auto before = Wealth();
    // A connection of its own reads what has reached the file, not what the game holds in memory.
    // A missing row gives -1, which no real balance equals.
    const auto coinsInFile = [&] {
        Sqlite::Connection connection(game.DataFolder() / UserDBManager::UserDBFilename);
        auto row = connection.Prepare("SELECT value FROM User WHERE field = 'coins'");
        return row.Step() ? std::stoi(row.Text(0)) : -1;
    };
    // The writes fail only from here on, since the gift, the renewal and the opened screen have to
    // be saved normally.
    FailingWrites disk(UserDBManager::database());
    disk.FailEveryWrite();

    Open("CardSlot1/Buy", "TankItemPurchaseScreen");
    game.Tap("TankItemPurchaseScreen/Buy");
    game.Until("Alert/OkButton");
    EXPECT_EQ(game.TextOf("Alert/Title"), "NOT SAVED");
    EXPECT_EQ(Wealth(), before);
    EXPECT_EQ(coinsInFile(), std::get<0>(before));
    // Saves that keep failing add no alert to the first.
    Gifts::Coins(5);
    game.Wait(0.5);
    EXPECT_EQ(Scenes::FindAll<AlertDialog>().size(), 1u);
    EXPECT_EQ(Wealth(), before);

    game.Tap("Alert/OkButton");
    game.UntilGone("Alert");
    // The purchase dialog is still open behind the alert, so the same button serves for the retry.
    disk.FailNothing();
    game.Tap("TankItemPurchaseScreen/Buy");
    game.Until("Purchased");
    EXPECT_LT(Player().Coins(), std::get<0>(before));
    EXPECT_EQ(coinsInFile(), Player().Coins());
}

TEST_F(Shop, TheSlotsRenewOnScreenAndADialogNeverBuysWhatReplacedItsOffer) {
    Gifts::Coins(5000);
    OpenDaily();
    BuyFirstSlot();
    Close("TankItemPurchaseScreen");
    // One second past the renewal time, so that the slot bought above must be on offer again.
    game.Skip(CardShop::TimeToRenewal().TotalSeconds() + 1);
    game.Until("CardSlot1/Buy", 0.2);
    game.Wait(1);
    // The prefix accepts 07:59:50 to 07:59:59, which allows up to ten seconds to pass since the
    // renewal.
    EXPECT_TRUE(game.TextOf("Renewal").starts_with("New cards in 07:59:5"));

    Open("CardSlot1/Buy", "TankItemPurchaseScreen");
    const auto wealth = Wealth();
    // The price changes under the open dialog, which still stands for the old offer. The tap must
    // then close it without a sale.
    Slot(1).Change([] { Slot(1).totalPrice += 100; });
    game.Tap("TankItemPurchaseScreen/Buy");
    game.UntilGone("TankItemPurchaseScreen");
    EXPECT_EQ(Wealth(), wealth);
    EXPECT_FALSE(Slot(1).buyed);
}

TEST_F(Shop, OnlyAFinishedVideoRerollsASlotEvenIfItsWidgetHasGone) {
    Gifts::Coins(1000);
    OpenDaily();
    BuyFirstSlot();
    Close("TankItemPurchaseScreen");
    // Noted to show that rerolling the first slot leaves the second alone.
    const int otherOffer = Slot(2).idItem;

    game.Tap("CardSlot1/Reroll");
    // Tapping skip cuts the first video short, so the slot stays bought. The second video below is
    // left to run out.
    game.Tap("SkipVideoButton", 10);
    game.UntilGone("SkipVideoButton");
    EXPECT_TRUE(Slot(1).buyed);

    game.Tap("CardSlot1/Reroll");
    game.Until("SkipVideoButton");
    // Sent while the video plays, so the reward has to reach the slot without relying on the
    // widget that started it.
    App::Notify(NotificationType::ShopTankListUpdate);
    game.Until("CardSlot1/Buy");
    EXPECT_EQ(Slot(2).idItem, otherOffer);
    Open("CardSlot1/Buy", "TankItemPurchaseScreen");
}

TEST_F(Shop, ASlotWhoseTankCannotUseCardsIsRefilled) {
    OpenDaily();
    Slot(1).Change([] { Slot(1).idItem = Tank("Eclipse").idItem; });
    App::Notify(NotificationType::ShopTankListUpdate);
    game.Wait(0.1);
    // Either tank from the constructor may fill the slot, as the draw between them is not fixed.
    EXPECT_TRUE(game.TextOf("CardSlot1/TankName") == "MULE" || game.TextOf("CardSlot1/TankName") == "GNAT");
}

TEST_F(Shop, AShortPurchaseOpensThePopUpOnItsTabAndChargesNothing) {
    // With no coins or keys left, each purchase below falls short: keys lead to the Keys tab,
    // coins to Exchange, and an exchange paid in gems to Bank.
    User().RemoveCoins(Player().Coins(), OutcomeMoneyReasons::None);
    User().RemoveKeys(Player().Keys(), OutcomeMoneyReasons::None);
    const auto wealth = Wealth();

    Open("KeyChests/CaseShopItemNew", "ShopCasePreviewScreen");
    ExpectShopOpens("UnlockNow", InstantShopTab::Keys);
    EXPECT_TRUE(game.Find("ShopCasePreviewScreen"));
    // Keys short or not, the button beside them leads to the shop's bank.
    game.Tap("AddKeys");
    game.UntilGone("ShopCasePreviewScreen", 2);
    EXPECT_FALSE(game.Find("InstantShopScreen"));
    game.Until("ShopScreen", 2);

    OpenDaily();
    Open("CardSlot1/Buy", "TankItemPurchaseScreen");
    ExpectShopOpens("TankItemPurchaseScreen/Buy", InstantShopTab::Exchange);
    Close("TankItemPurchaseScreen");

    Open("ShopTab", "ShopScreen");
    ExpectShopOpens("Exchange803/Buy", InstantShopTab::Bank);
    EXPECT_EQ(Wealth(), wealth);
}

TEST_F(Shop, BundlesAndExchangesEndOnTheTopBar) {
    const auto [coins, gems, keys] = Wealth();
    Open("ShopTab", "ShopScreen");
    // The order matters, because the first bundle supplies the gems that the exchange and the keys
    // then cost. The bundles add 120 + 20 = 140 gems, and 40 remain after the other two take 100.
    for (const char* button : {"Gems120/Buy", "Exchange802/Buy", "Keys50/Buy", "Gems20/Buy"}) game.Tap(button);
    EXPECT_EQ(Wealth(), std::tuple(coins + 3000, gems + 40, keys + 50));
    WaitForTopBar();
    game.WaitFor([&] { return game.TextOf("TopPanel/Keys/Amount") == std::to_string(Player().Keys()); }, 5, "the keys");
}

TEST_F(Shop, EveryTabOfThePopUpShowsItsGoods) {
    using enum InstantShopTab;
    // Only the first entry spells out std::pair. The element type is deduced from it, and its
    // const char* lets names of other lengths follow.
    for (const auto& [tab, item] : {std::pair{Tanks, "CardSlot1"},
                                    {Chests, "FreeChest"},
                                    {Chests, "Chest15"},
                                    {Bank, "Gems1500"},
                                    {Exchange, "Exchange801"},
                                    {Keys, "Keys10"}}) {
        Dialogs::Show(ViewName::InstantShopScreen, DialogCreationOptions::None, tab);
        game.Until(std::string("InstantShopScreen/") + item);
        Close("InstantShopScreen");
    }
}

TEST_F(Shop, ADialogWithWrongDataClosesAndChargesNothing) {
    const auto wealth = Wealth();
    using enum ViewName;
    for (const ViewName view : {TankItemPurchaseScreen, CasePreviewScreen, ShopCasePreviewScreen, OfferScreen}) {
        // An empty payload, a wrong type, a bare number and a number with a tab are tried on each
        // of the four dialogs, sixteen openings in all.
        for (const Payload& data : {Payload{}, Payload{"text"}, Payload{99}, Payload{99, MainMenuTab::Shop}}) {
            Dialogs::Show(view, DialogCreationOptions::None, data);
            game.UntilGone(EnumName(view), 1);
        }
    }
    // The lobby must still respond after all those dialogs.
    OpenDaily();
    EXPECT_EQ(Wealth(), wealth);
}

}  // namespace
}  // namespace Quorval
