/*
 * Opens offers in the lobby and checks what their dialogs show, what they grant and how the shop
 * lists them. The tests start from the starter pack in the settings, stamp it with the present
 * time and, where a plain offer is wanted, strip it of its chest and special screen. Wealth is
 * read before and after, with double clicks in between, since a grant must happen once or not at
 * all.
 */
#include "engine/canvas/Inspection.h"
#include "engine/scene/Scenes.h"
#include "game/data/services/IOffersService.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/dialogs/Shroud.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/ui/shop/offers/OfferScreen.h"
#include "game/ui/shop/offers/OfferShopItem.h"
#include "game/ui/shop/screens/LobbyShopScreen.h"
#include "tests/scenarios/ShopFixture.h"

namespace Quorval {
namespace {

struct Offer : ShopFixture {
    // Takes the offer by value, so the time goes into a copy and the shared settings stay as they
    // are.
    static OfferInfo StartedNow(OfferInfo offer) {
        offer.timeFromStart = static_cast<int>(TimeUtils::GetTimestamp());
        return offer;
    }
    // Without the alternative screen the offer opens in the ordinary OfferScreen, and without a
    // chest its goods are granted directly.
    static OfferInfo Goods() {
        OfferInfo offer = StartedNow(App::Get<OffersSettings>().StarterPackOfferInfo);
        offer.AlternativeScreenPrefab = nullptr;
        offer.chestId = 0;
        return offer;
    }
    void Show(const OfferInfo& offer) {
        Dialogs::Show(ViewName::OfferScreen, DialogCreationOptions::None, offer);
        game.Wait(0.5);
    }
};

TEST_F(Offer, ItsDialogShowsGoodsAndTimeAndGrantsOnce) {
    GiveTank("Mule");
    // Read after the tank is given, so that the difference below is due to the offer alone.
    const auto [coins, gems, keys] = Wealth();
    Show(Goods());
    EXPECT_EQ(game.TextOf("OfferScreen/Title"), "MULE STARTER PACK");
    EXPECT_EQ(game.TextOf("OfferScreen/Coins"), "+1000");
    EXPECT_TRUE(game.TextOf("TimeLeft").starts_with("Time left 48:00:00"));
    EXPECT_EQ(game.Until("TankReward").ChildCount(), 1 + 9);

    // Two clicks, one grant: taken twice, the coins would rise by 2000 and the gems by 80.
    DoubleClick("OfferScreen/Take");
    game.UntilGone("OfferScreen");
    EXPECT_EQ(Wealth(), std::tuple(coins + 1000, gems + 40, keys));
    EXPECT_EQ(CardsOf(Tank("Mule").idItem), 20);
    WaitForTopBar();
}

TEST_F(Offer, OneThatCannotBeGrantedWholeOrHasRunOutGivesNothing) {
    const auto wealth = Wealth();
    // Each round spoils one id and leaves the coins and gems intact. These must not be paid out
    // either, which the comparison of wealth at the end covers for all the offers shown here.
    for (int OfferInfo::*goods : {&OfferInfo::chestId, &OfferInfo::cardId}) {
        OfferInfo broken = Goods();
        broken.*goods = 99999;
        Show(broken);
        ClickTwiceAtOnce("OfferScreen/Take");
        game.UntilGone("OfferScreen");
    }
    const auto shrouds = [] { return Scenes::FindAll<Shroud>().size(); };
    const std::size_t before = shrouds();
    Show(Goods());
    EXPECT_EQ(shrouds(), before + 1);
    // Skips the full 48 hours, 172800 seconds, that the offer lasts.
    game.Skip(48 * 3600);
    game.WaitFor([this] { return !game.Find("OfferScreen") || Showing<OfferScreen>("OfferScreen").IsClosing(); }, 2,
                 "the offer to run out");
    EXPECT_FALSE(game.Find("OfferScreen")) << "it goes without its closing animation";
    game.WaitFor([&] { return shrouds() == before; }, 1, "the shroud to go");
    OpenDaily();
    EXPECT_EQ(Wealth(), wealth);
}

TEST_F(Offer, AStarterPackOpensItsChestAndStaysTaken) {
    const int gems = Player().Gems();
    Show(StartedNow(App::Get<OffersSettings>().StarterPackOfferInfo));
    ClickTwiceAtOnce("SuperPack/Take");
    SitThroughChest();
    // The exact gain is not fixed, but it is at least 200, so a second grant would reach 400 and
    // leave the range.
    EXPECT_GE(Player().Gems(), gems + 200);
    EXPECT_LT(Player().Gems(), gems + 400);
    WaitForTopBar();

    // The mark must survive a restart; the pack is then refused even when asked for by a fresh
    // start time.
    Restart();
    EXPECT_TRUE(App::Get<IOffersService>().OffersOptionsObject().superStarterPackBuyed);
    Show(StartedNow(App::Get<OffersSettings>().StarterPackOfferInfo));
    EXPECT_FALSE(game.Find("SuperPack"));
}

TEST_F(Offer, TheShopListsAsManyAsThereAre) {
    OpenDaily();
    const OfferInfo offer = Goods();
    // The counts fall, rise and end at none, so items left over from the draw before would spoil
    // the next count.
    for (const int count : {4, 1, 3, 0}) {
        auto& screen = Showing<LobbyShopScreen>("DailyScreen");
        screen.DrawOffers(std::vector<const OfferInfo*>(count, &offer));
        game.Wait(0.1);
        EXPECT_EQ(std::ssize(screen.Self().GetAllBelow<OfferShopItem>()), count);
        EXPECT_EQ(game.Find("NoOffers") != nullptr, count == 0);
    }
}

TEST_F(Offer, AShopItemWritesTheTitleOfAnOfferOfCardsInCapitals) {
    OpenDaily();
    OfferInfo cards = Goods();
    OfferInfo coins = Goods();
    // Without a card id this is no offer of cards, and its translated name must keep its own
    // spelling.
    coins.cardId = 0;
    coins.name = "ids_offer_starter_packs";
    for (const auto& [offer, title] : {std::pair{&cards, "MULE STARTER PACK"}, std::pair{&coins, "Starter packs"}}) {
        auto& screen = Showing<LobbyShopScreen>("DailyScreen");
        screen.DrawOffers({offer});
        game.Wait(0.1);
        const auto items = screen.Self().GetAllBelow<OfferShopItem>();
        // An ASSERT, because the next line reads the first item.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(Inspection::TextOf(*items[0]->Self().Find("Title")), title);
    }
}

}  // namespace
}  // namespace Quorval
