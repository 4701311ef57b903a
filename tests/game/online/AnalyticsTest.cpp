/*
 * Checks the log lines that each provider writes for a report, and how the windows, purchase and
 * tank kept in AnalyticState feed into them. Sent clears the captured log, runs an action and
 * joins the resulting lines with " | ", so one string shows both the text and the order of
 * providers. State carries over from one case to the next within a test, so the order of the cases
 * matters.
 */
#include "game/online/analytics/AnalyticState.h"
#include "game/online/analytics/AnalyticsService.h"
#include "game/online/analytics/providers/AppMetricsProvider.h"
#include "game/online/analytics/providers/AttributionProvider.h"
#include "game/online/analytics/providers/EventTrackingProvider.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

struct AnalyticsTest : ProfileTest {
    static AnalyticsService& analytics() { return App::Instance->Self().Require<AnalyticsService>(); }

    template <class Provider>
    static void Add() {
        // The provider becomes a component of the app's object and is then handed to the service.
        // Reports reach providers in the order of these calls, so adding them differently would
        // reorder the expected lines.
        analytics().AddProvider(App::Instance->Self().Add<Provider>());
    }

    /// What the action sends. A metrics event is given without the player's standing, which every one begins with.
    static std::string Sent(const std::function<void()>& action) {
        Log::ClearCaptured();
        action();
        std::string sent;
        for (auto [level, line, stack] : Log::Captured()) {
            if (line.starts_with("Metrics profile")) continue;
            if (line.starts_with("Metrics: ")) {
                // Cuts from " level=" up to the space after the payer value: "Metrics: x level=3
                // payer=0 value=5" becomes "Metrics: x value=5". The leading space keeps
                // "tank_level=" from matching.
                const std::size_t standing = line.find(" level=");
                line.erase(standing, line.find(' ', line.find("payer=")) - standing);
            }
            sent += (sent.empty() ? "" : " | ") + line;
        }
        return sent;
    }
};

TEST_F(AnalyticsTest, TheShippedGameSendsNothing) {
    // No provider has been added, so the report goes nowhere.
    EXPECT_EQ(Sent([] { user().AddCoins(5, IncomeMoneyReasons::MatchEnd); }), "");
}

TEST_F(AnalyticsTest, ProvidersTranslateReportsInOrder) {
    Add<EventTrackingProvider>();
    Add<AttributionProvider>();
    Add<AppMetricsProvider>();
    // A hundred frames of a thirtieth of a second give the FPS=30 that the tutorial event reports.
    for (int frame = 0; frame < 100; ++frame) runtime->Step(1 / 30.0);
    // The id suffix is dropped in events: the screen is reported as ShopScreen.
    AnalyticState::Window().SetWindowName("ShopScreen_id:4");
    // The case that spends 50 coins then reports a total of 170.
    profile().totalSpentCoins = 120;
    // Remembered until coins are spent, when it supplies the item_id; the income case before that
    // leaves item_id empty.
    AnalyticState::Purchase().BuyItem(LevelItem(LockedTank(), 3).id, 50, 0, MoneyType::Coins, 1);

    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { user().AddCoins(50, IncomeMoneyReasons::MatchEnd); },
         "Metrics: soft_currency value=50 category=MatchEnd screen=ShopScreen item_id="},
        {[] { user().RemoveCoins(50, OutcomeMoneyReasons::TankUpgrade); },
         "Tracking: user_spent_coins = 170 | Metrics: soft_currency value=-50 category=TankUpgrade screen=ShopScreen "
         "item_id=upgrade_tank/0/" +
             LevelItem(LockedTank(), 3).code},
        {[] { analytics().SpentSkillPoints(9, 0, OutcomeMoneyReasons::SkillUpgrade); }, ""},
        {[] { analytics().TutorialStep("Drive", 3); },
         "Tracking: tutorial_step = Drive | Tracking: tutorial_step_index = 3 | "
         "Tracking: tutorial_step TutorialStep=Drive TutorialStepIndex=3 FPS=30 | Metrics: tutorial step=03_Drive"},
        {[] { analytics().Revenue("pack", 2, 1.5f); },
         "Tracking: revenue pack x2 at 1.5 | Tracking: user_product_pack += 2 | Tracking: inapp_product ProductId=pack "
         "| "
         "Attribution: purchase content_id=pack content_type=hard_inapp revenue=1.5 currency=USD"},
        {[] { analytics().SendTankInfo(); }, ""},
        {[] {
             AnalyticState::Tank().Clear();
             AnalyticState::Tank().tankName = "Mule";
             // Of these slots only 1 counts, and it is reported as ability2; -1 and 3 lie outside
             // the three abilities and are ignored.
             for (const int slot : {-1, 1, 3}) AnalyticState::Tank().CountAbilityUse(slot);
             // One call adds both the 40 damage and one hit.
             AnalyticState::CountDamageDealt(40);
             analytics().SendTankInfo();
             // The second report adds no line, as the expected text holds a single tank_spawn.
             analytics().SendTankInfo();
         },
         "Metrics: tank_spawn damage=40 incoming_damage=0 ability1_uses=0 ability2_uses=1 ability3_uses=0 "
         "tank_name=Mule tank_level=0 lifetime=0 shots_fired=0 shots_hit=1"},
    };
    for (const auto& [action, expected] : cases) EXPECT_EQ(Sent(action), expected);
}

TEST_F(AnalyticsTest, AnItemsCategoryDependsOnItsKindAndTheTopWindow) {
    const auto categoryOf = [](int itemId) {
        // The category is worked out while the purchase is recorded, from the windows known at
        // that moment, so windows must be set first.
        AnalyticState::Purchase().BuyItem(itemId, 0, 0, MoneyType::None, 1);
        return AnalyticState::Purchase().category;
    };
    const int chest = DBManager::itemTable().GetRecordsByType(ItemType::Chest).front()->id;
    auto& windows = AnalyticState::Window();
    for (const char* name : {"CasePreviewScreen_id:1", "CasePreviewScreen_id:2", "TopPanel_id:3"})
        windows.SetWindowName(name);
    // The top panel was set last, yet the case preview still decides: a chest bought there counts
    // as skipping time.
    EXPECT_EQ(categoryOf(chest), "skip_time");
    // Removing the preview with id 1 is enough to make it a plain purchase, although one with id 2
    // was set as well.
    windows.RemoveWindowName("CasePreviewScreen_id:1");
    EXPECT_EQ(categoryOf(chest), "buy");
    // Level 0 counts as buying the tank, a higher level as upgrading it.
    EXPECT_EQ(categoryOf(LevelItem(LockedTank(), 0).id), "new_tank");
    EXPECT_EQ(categoryOf(LevelItem(LockedTank(), 3).id), "upgrade_tank");
    // An id such as -5 falls back to the general category.
    EXPECT_EQ(categoryOf(-5), "Item");
}

TEST(AnalyticsServiceTest, FrameRateIsZeroUntilTimePasses) {
    Runtime runtime;
    const auto& analytics = Object::Create("Analytics").Add<AnalyticsService>();
    // No time has passed yet, so there is nothing to divide by and the rate must come out as 0.
    EXPECT_EQ(analytics.GetAverageFPS(), 0);
    for (int frame = 0; frame < 10; ++frame) runtime.Step(1 / 30.0);
    EXPECT_EQ(analytics.GetAverageFPS(), 300);
}

}  // namespace
}  // namespace Quorval
