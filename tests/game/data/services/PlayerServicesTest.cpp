/*
 * Tests the services on a running game, mostly by what reaches the outside: dialogs, bindings,
 * local notifications, mixer parameters and stored preferences. The tests act through the service
 * interfaces or app notifications, and several restart the game to separate what was saved from
 * what only lived in memory. A restart makes the services anew, so they are fetched again
 * afterwards and not kept.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/TypeName.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/services/GameOptionsService.h"
#include "game/data/services/IOffersService.h"
#include "game/framework/dialogs/DialogNotifications.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

using PlayerServicesTest = ProfileTest;

TEST_F(PlayerServicesTest, TheGameHasItsSeventeenServicesInOrder) {
    std::vector<std::string_view> names;
    // typeid of the dereferenced pointer gives the concrete class and not the Service base. The
    // comparison includes the order, so adding or moving a service means changing this list.
    for (const Service* service : App::GetAllServices()) names.push_back(TypeName(typeid(*service)));
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "LocalNotificationService", "AdvertisementService", "PlayerDataService", "DBDataService",
                         "GameOptionsService", "OffersService", "LocaleService", "ConnectionService",
                         "ZandorMultiplayerService", "AnalyticsService", "GameService", "BackendService",
                         "TutorialService", "LevelLoaderService", "DialogsService", "SoundService", "MusicService"}));
}

TEST_F(PlayerServicesTest, AShortageOpensTheShopWhereItCanBeMadeUp) {
    std::vector<InstantShopTab> tabs;
    App::Instance->subscribe(NotificationType::ShowDialog, {listener, [&](ShowDialogNotificationParams dialog) {
                                                                tabs.push_back(dialog.Data.Get<InstantShopTab>());
                                                            }});

    // Having exactly the amount is enough. The second argument decides whether a shortage opens
    // the shop, so of these five calls only the last three show a dialog.
    EXPECT_TRUE(service().IsEnoughCoins(service().Coins(), true));
    EXPECT_FALSE(service().IsEnoughCoins(service().Coins() + 1, false));
    EXPECT_FALSE(service().IsEnoughCoins(service().Coins() + 1, true));
    EXPECT_FALSE(service().IsEnoughGems(service().Gems() + 1, true));
    EXPECT_FALSE(service().IsEnoughKeys(service().Keys() + 1, true));
    EXPECT_EQ(tabs, (std::vector{InstantShopTab::Exchange, InstantShopTab::Bank, InstantShopTab::Keys}));
}

TEST_F(PlayerServicesTest, ABindingIsCalledAtOnceAndOnEachChange) {
    std::vector<int> shown;
    service().AddPlayerDataBinding(*App::Instance, [&](bool) { shown.push_back(service().SkillPoints()); });
    user().AddSkillPoints(3, IncomeMoneyReasons::TrophyRoad);
    service().AddGems(1, IncomeMoneyReasons::TrophyRoad);
    service().RemovePlayerDataBinding(*App::Instance);
    service().AddGems(1, IncomeMoneyReasons::TrophyRoad);
    // The 0 comes from the binding itself, the first 3 from the skill points and the second from
    // the gems, which leave the points unchanged. The gem added after the removal is not reported.
    EXPECT_EQ(shown, (std::vector{0, 3, 3}));
}

TEST_F(PlayerServicesTest, TheCrewGrowsOneByOneToItsLimit) {
    for (int crew = 1; crew < service().MaxCrewCount(); ++crew) {
        ASSERT_EQ(service().CrewCount(), crew);
        // The crew item is fetched anew in each round because it depends on the crew so far. Three
        // are added, yet the crew grows by only one.
        user().AddItemToUser(service().ItemCrew()->id, 3, IncomeItemReasons::Cheat);
    }
    // Makes sure the loop ran at all. At the limit there is no further crew item to offer.
    EXPECT_GT(service().CrewCount(), 1);
    EXPECT_EQ(service().ItemCrew(), nullptr);
}

TEST_F(PlayerServicesTest, RemindersAreSetOnlyForWhatIsStillToCome) {
    const TimeSpan period = TimeSpan::FromSeconds(settings().shopChestFreeTimeInSeconds);
    // Taking the free chest starts its waiting period, of which 10 minutes have passed by the time
    // of the pause.
    user().GetItemsFromFreeChest(1);
    // A target of 100 finished rounds completes the mission, so its reward can be taken and the
    // next mission lies ahead at midnight.
    UserDBManager::userMissionTargetTable().AddTargetType(MissionTargetTypes::PlayRound, 100);
    UserDBManager::userMissionTable().TakeRewardIdChest(UserMissionTable::DailyGroup);
    Skip(TimeSpan::FromMinutes(10));

    // Reminders are set when the game is paused and withdrawn when it resumes, so none is pending
    // while it is being played.
    Runtime::SetPaused(true);
    EXPECT_EQ(ReminderDelay(LocalNotificationType::FreeChestReady), period - TimeSpan::FromMinutes(10));
    EXPECT_EQ(ReminderDelay(LocalNotificationType::NewDailyMission), TimeSpan::FromDays(1) - Clock::Now().TimeOfDay());
    Runtime::SetPaused(false);
    EXPECT_TRUE(Use<LocalNotifications>().Pending().empty());

    // By now the chest is ready and midnight has passed, so neither gets a reminder, while the one
    // for the next launch is still set.
    Skip(period + TimeSpan::FromDays(1));
    Restart();
    EXPECT_FALSE(ReminderDelay(LocalNotificationType::FreeChestReady));
    EXPECT_FALSE(ReminderDelay(LocalNotificationType::NewDailyMission));
    EXPECT_TRUE(ReminderDelay(LocalNotificationType::NextDayLaunch48));
}

TEST_F(PlayerServicesTest, OptionsActAtOnceAndLastOnlyWhenSaved) {
    // Fetches the service on each use, since Restart replaces it and a kept pointer would refer to
    // the old one.
    const auto options = [] { return &App::Get<IGameOptionsService>(); };
    EXPECT_EQ(Runtime::TargetFrameRate(), 30);
    options()->SetSoundVolume(0.5f);
    options()->SetMusicVolume(0);
    options()->SetFramerate(1);
    options()->SetGraphicsQuality(2);
    options()->SaveSettings();
    // Set after saving, so the stored text still has 1.5, and so does the option after the
    // restart.
    options()->SetSensetivity(3);
    EXPECT_EQ(Runtime::Prefs().GetString(GameOptionsService::PreferenceKey),
              R"({"soundVolume":0.5,"musicVolume":0,"graphicsQuality":2,"framerate":1,"sensetivity":1.5,)"
              R"("notifications":true,"keepScreenOn":true,"autoSharing":true})");

    Restart();
    // Volume is turned into decibels: 20 * log10(0.5) is about -6.02. Zero has no finite logarithm
    // and maps to the mixer's silence value.
    EXPECT_NEAR(Use<Mixer>().Parameter("VolumeOfSound"), -6.02, 0.01);
    EXPECT_EQ(Use<Mixer>().Parameter("VolumeOfMusic"), Mixer::Silence);
    EXPECT_EQ(Runtime::TargetFrameRate(), 60);
    EXPECT_EQ(options()->Sensetivity(), 1.5f);

    // One value of the wrong type discards the whole text: the volume returns to its default of 1
    // and does not become 0.1.
    Runtime::Prefs().SetString(GameOptionsService::PreferenceKey, R"({"soundVolume": 0.1, "framerate": "fast"})");
    Runtime::Prefs().Save();
    Restart();
    EXPECT_EQ(options()->SoundVolume(), 1);
}

TEST_F(PlayerServicesTest, TheOffersStateLivesInTheProfile) {
    // Reads the options from the profile again before returning them, so each call shows what the
    // profile holds at that moment.
    const auto loaded = [] {
        App::Get<IOffersService>().InitOfferOptions();
        return &App::Get<IOffersService>().OffersOptionsObject();
    };
    loaded()->ranksOfferStartTime.at(12) = 77;
    // The change was made only to the object in memory; this notification writes it to the
    // profile.
    App::Notify(NotificationType::SaveOffersOptions);
    Restart();
    EXPECT_EQ(loaded()->ranksOfferStartTime.at(12), 77);

    // Unreadable text gives default options, with the full number of rank offers and all their
    // start times at 0.
    profile().offerOptions = "[not json";
    EXPECT_EQ(loaded()->ranksOfferStartTime, std::vector<int>(OffersOptions::RankOfferCount));
}

}  // namespace
}  // namespace Quorval
