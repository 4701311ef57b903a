#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Format.h"
#include "engine/device/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/services/UserProfileScreenVO.h"
#include "game/data/types/MissionTypes.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/notifications/ILocalNotificationService.h"
#include "game/ui/lobby/battletab/BattleScreen.h"
#include "game/ui/lobby/battletab/OfferLobbyButton.h"
#include "game/ui/lobby/battletab/RateUsSchedule.h"
#include "game/ui/shared/cards/TankLevel.h"
#include "game/ui/shared/cards/TanksListItem.h"
#include "tests/driver/Progress.h"
#include "tests/scenarios/LobbyFixture.h"

namespace Quorval {
namespace {

struct Lobby : LobbyFixture {
    static constexpr int SteelChest = 13;

    static BoxItemState SlotState(int slot) { return Scenes::FindAll<LobbyBoxItem>().at(slot)->State(); }
    /// Beside the turntable's plate.
    static bool HasTank() { return Scenes::FindObject("DeckPedestal0")->ChildCount() == 2; }
    static bool Plays(std::string_view clip) {
        return std::ranges::any_of(Scenes::FindAll<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && source->clip == Resources::Load<SoundClip>(clip);
        });
    }

    void ReplaceName(const std::string& name) {
        game.Tap("NameField");
        game.PressKey(Key::End);
        for (int i = 0; i < 15; ++i) game.PressKey(Key::Backspace);
        game.Type(name);
        game.Tap("EnterNameDialog/OkButton");
    }

    void Choose(const std::string& dropdown, int option) {
        game.Tap(dropdown);
        game.Tap(fmt::format("{}/Option{}", dropdown, option));
    }

    int ShownCoins() { return std::stoi(game.TextOf("TopPanel/Coins/Amount")); }
    void GiveCoins(int count) {
        Player().AddCoins(count, IncomeMoneyReasons::TrophyRoad);
        App::Notify(NotificationType::StartFlyCoins, FlyResourcesVO{.Count = count});
    }
};

TEST_F(Lobby, WithoutANameOnlyTheNameDialogShows) {
    Player().SetPlayerName("");
    Scenes::Load(1);
    game.Until("EnterNameDialog");
    game.Wait(1);
    EXPECT_FALSE(game.Find("MainMenuPanel") || game.Find("TopPanel") || HasTank());

    ReplaceName("  ");
    game.Wait(1);
    ASSERT_TRUE(game.Find("EnterNameDialog"));
    ReplaceName("Командир<b>длинное имя");
    game.Until("BattleButton");
    EXPECT_EQ(game.TextOf("PlayerName"), "Командир<b>длин");
    EXPECT_TRUE(game.Find("MainMenuPanel") && game.Find("TopPanel") && HasTank());
    EXPECT_TRUE(Plays("Audio/Music/MusicLobby"));
    game.WaitFor([] { return !Scenes::Find<BattleScreen>()->IsAnimationPlay; }, 2, "the battle tab's clip to end");
}

TEST_F(Lobby, EachTabOpensItsOwnScreenAndCamera) {
    struct Case {
        std::string button, view;
        MainMenuTab tab;
        std::string camera;
        bool orbits;
    };
    const Case cases[] = {
        {"HangarTab", "HangarScreen", MainMenuTab::Hangar, "HangarCamera", true},
        {"MasteryTab", "SkillTreeScreen", MainMenuTab::Mastery, "HangarCamera", false},
        {"ArsenalTab", "ArsenalScreen", MainMenuTab::Arsenal, "ArsenalCamera", true},
        {"LevelsTab", "LevelsScreen", MainMenuTab::Levels, "ArsenalCamera", false},
        {"DailyTab", "DailyScreen", MainMenuTab::Daily, "ArsenalCamera", false},
        {"ShopTab", "ShopScreen", MainMenuTab::Shop, "ArsenalCamera", false},
        {"BattleTab", "BattleScreen", MainMenuTab::Lobby, "HangarCamera", true},
    };
    for (const Case& tab : cases) {
        SCOPED_TRACE(tab.view);
        Open(tab.button, tab.view);
        for (const Case& other : cases) EXPECT_EQ(game.Find(other.view) != nullptr, &other == &tab) << other.view;
        EXPECT_EQ(Player().MainMenuTab, tab.tab);
        EXPECT_FALSE(game.Find(tab.button + "/Dot"));

        const Object& camera = Camera::Main()->Self();
        EXPECT_EQ(camera.Name(), tab.camera);
        const Quat before = camera.Rotation();
        game.Drag({560, 480}, {720, 480}, 0.2);
        game.Wait(0.7);
        EXPECT_EQ(Angle(before, camera.Rotation()) > 20, tab.orbits);
    }

    Open("TopPanel/Gems", "ShopScreen");
    EXPECT_EQ(Player().ShopTab, ShopTab::Bank);
}

TEST_F(Lobby, DotsMarkTheTabsOnWhichSomethingWaits) {
    EXPECT_TRUE(game.Find("DailyTab/Dot"));
    EXPECT_FALSE(game.Find("LevelsTab/Dot") || game.Find("MasteryTab/Dot"));
    WinRating(40);
    UserDBManager::user().AddSkillPoints(50, IncomeMoneyReasons::LevelUp);
    EXPECT_TRUE(game.Find("LevelsTab/Dot") && game.Find("MasteryTab/Dot"));

    UserDBManager::user().RemoveCoins(Player().Coins(), OutcomeMoneyReasons::None);
    EXPECT_FALSE(game.Find("MasteryTab/Dot"));
}

TEST_F(Lobby, ACounterWaitsForTheFlyAndEndsOnTheTrueBalanceWhateverIsSpentMeanwhile) {
    for (const double spendAfter : {0.2, 1.2, 1.9}) {
        const int before = Player().Coins();
        GiveCoins(1000);
        game.Wait(0.1);
        EXPECT_EQ(ShownCoins(), before);
        GiveCoins(7);
        game.Wait(spendAfter);
        UserDBManager::user().RemoveCoins(300, OutcomeMoneyReasons::None);
        game.Wait(3);
        EXPECT_EQ(ShownCoins(), before + 707) << spendAfter;
    }
}

TEST_F(Lobby, TheTopBarTakesOnlyItsOwnFliesWithIt) {
    GiveCoins(50);
    App::Notify(NotificationType::StartFlyCards, FlyResourcesVO{.Count = 30, .CardId = 131});
    Dialogs::Alert({.Title = "Stays"});
    game.Wait(0.3);
    EXPECT_EQ(Scenes::FindObject("FlyingRewards")->ChildCount(), 20 + 15);
    Dialogs::Close(ViewName::TopPanel, true);
    game.Wait(3);
    EXPECT_FALSE(Scenes::FindObject("FlyingRewards"));
    EXPECT_TRUE(game.Find("Alert"));
}

TEST_F(Lobby, AWonBattleBringsRatingCoinsAndAChestThatFliesIntoItsSlot) {
    const int coins = Player().Coins();
    const int rating = Player().Rating();
    game.Tap("BattleButton");
    Battle::WaitForPhase(game, GamePhase::Playing);
    Battle::WaitForTanks(game, Battle::Bots::Idle);
    for (IBattleTank* bot : Battle::BotTanks()) Battle::Kill(*bot);
    game.Until("ResultScreen/Coins");
    game.Tap("ResultScreen/Continue");

    game.Until("ChestFly");
    EXPECT_EQ(SlotState(0), BoxItemState::None);
    game.WaitFor([] { return SlotState(0) == BoxItemState::Closed; }, 5, "the chest to land");
    EXPECT_GT(ShownCoins(), coins);
    EXPECT_GT(std::stoi(game.TextOf("RanksButton/Score")), rating);
    EXPECT_TRUE(game.TextOf("Mission/Progress").starts_with("1/"));
}

TEST_F(Lobby, AnUnfinishedMatchIsOfferedUntilItIsDeclined) {
    App::Get<IZandorMultiplayerService>().SetRoomToken("left-behind");
    Open("LevelsTab", "LevelsScreen");
    Open("BattleTab", "Alert");
    game.Tap("Alert/NoButton");
    EXPECT_EQ(App::Get<IZandorMultiplayerService>().RoomToken(), "");
}

TEST_F(Lobby, AClosedChestIsCaptionedWithTheFirstRankThatWinsIt) {
    // Several ranks win this chest; it belongs to the first of them.
    const int rank = DBManager::chestPlayerRankTable().GetPlayerRankByChest(SteelChest);
    ASSERT_GT(rank, 0);
    UserDBManager::user().SetChestToSlot(2, SteelChest);
    App::Notify(NotificationType::UpdateCaseSlots);
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Slot2/Bottom"), Format(App::Get<ILocaleService>().GetString("ids_rank_u_x"), rank));
}

TEST_F(Lobby, AChestSlotCountsDownToItsLastSecondAndOpensOnce) {
    UserTable& user = UserDBManager::user();
    user.SetChestToSlot(1, SteelChest);
    user.StartOpenChestInSlot(1);
    App::Notify(NotificationType::UpdateCaseSlots);
    const double whole = user.GetChestTimerInSlot(1);
    game.Tap("Slot1/VideoButton");
    game.WaitFor([&] { return user.GetChestTimerInSlot(1) < whole - 1800; }, 15, "half an hour off");

    game.Skip(user.GetChestTimerInSlot(1) - 0.7);
    App::Notify(NotificationType::UpdateCaseSlots);
    EXPECT_EQ(SlotState(1), BoxItemState::Opening);
    game.WaitFor([] { return SlotState(1) == BoxItemState::Open; }, 2, "the chest to be ready");

    const int coins = Player().Coins();
    game.Tap("Slot1");
    EXPECT_EQ(Camera::Main()->Self().Name(), "ChestCamera");
    SitThroughChest();
    EXPECT_EQ(Camera::Main()->Self().Name(), "HangarCamera");
    EXPECT_GT(ShownCoins(), coins);
    Open("Slot1", "Alert");
}

TEST_F(Lobby, TheKeyBankCountsWholeMinutesUpToItsNextRefill) {
    const auto timer = [] { return Scenes::FindObject("KeyBank/Timer")->Require<Text>().Get(); };
    EXPECT_EQ(game.TextOf("KeyBank/Keys"), "30/30");
    EXPECT_EQ(timer(), "");

    UserDBManager::user().GetKeysFromBank(4, App::Get<ILocalNotificationService>());
    game.Step();
    EXPECT_EQ(game.TextOf("KeyBank/Keys"), "26/30");
    EXPECT_EQ(timer(), "+3 in 60 min");
    game.Skip(29.8 * 60);
    game.Step();
    EXPECT_EQ(timer(), "+3 in 31 min") << "a part of a minute counts as a whole one";

    // The hours are rounded, so the first three keys come after half of one.
    game.Skip(60);
    game.Step();
    EXPECT_EQ(game.TextOf("KeyBank/Keys"), "29/30");
    game.Skip(3600);
    game.Step();
    EXPECT_EQ(game.TextOf("KeyBank/Keys"), "30/30");
    EXPECT_EQ(timer(), "");
}

TEST_F(Lobby, ASlotThatWasEmptiedMeanwhileOpensNothing) {
    UserDBManager::user().SetChestToSlot(0, SteelChest);
    UserDBManager::user().StartOpenChestInSlot(0);
    game.Skip(86'400);
    App::Notify(NotificationType::UpdateCaseSlots);
    UserDBManager::user().SetChestToSlot(0, 0);
    game.Tap("Slot0");
    EXPECT_TRUE(game.Find("MainMenuPanel"));
    EXPECT_EQ(SlotState(0), BoxItemState::None);
}

TEST_F(Lobby, TheDailyScreenDoesNotStayOverItsOwnChest) {
    Open("DailyTab", "DailyScreen");
    App::Notify(NotificationType::OpenContainerFromShop, DBManager::chestTable().GetRecordById(SteelChest));
    game.Step();
    EXPECT_FALSE(game.Find("DailyScreen") || game.Find("TopPanel"));
}

TEST_F(Lobby, TheMissionIsFinishedClaimedAndFollowedByTheNext) {
    for (int i = 0; i < 5; ++i) App::Notify(NotificationType::MissionTargetComplete, MissionTargetTypes::PlayRound);
    Open("LevelsTab", "LevelsScreen");
    Open("BattleTab", "BattleScreen");
    const int coins = Player().Coins();
    game.Tap("Mission/RewardButton");
    SitThroughChest();
    EXPECT_GT(Player().Coins(), coins);
    EXPECT_FALSE(game.Find("Mission/RewardButton"));

    game.Until("Mission/Timer");
    game.Skip(UserDBManager::userMissionTable().GetTimeToNextMission(1).TotalSeconds());
    game.Until("Mission/Progress", 3);
}

TEST_F(Lobby, AnOfferButtonCountsDownAndLeavesWithItsOffer) {
    const auto show = [&](int hours) -> Object& {
        Object& button = Instantiate("UI/Lobby/OfferButton", Scenes::FindObject("LeftSide/Offer"));
        button.Require<OfferLobbyButton>().InitWithData(
            {.timeInHours = hours, .timeFromStart = static_cast<int>(TimeUtils::GetTimestamp())});
        return button;
    };
    const Ref<Object> limited = show(30);
    EXPECT_EQ(game.TextOf("OfferButton/Timer"), "30:00:00");
    const Ref<Object> endless = show(0);
    game.Skip(30 * 3600);
    game.Wait(1.2);
    EXPECT_TRUE(!limited && endless);
}

TEST_F(Lobby, OptionsActAtOnceAndPersist) {
    const auto expectChosen = [&] {
        EXPECT_LE(Use<Mixer>().Parameter("VolumeOfMusic"), Mixer::Silence);
        EXPECT_NEAR(Use<Mixer>().Parameter("VolumeOfSound"), -6, 2);
        EXPECT_EQ(game.TextOf("BattleButton"), "В БОЙ!");
        EXPECT_EQ(Runtime::TargetFrameRate(), 60);
        EXPECT_EQ(Use<Graphics>().GetQuality(), 1);
        EXPECT_TRUE(Profile().disableMagnetAim);
    };
    Open("OptionsButton", "GameOptionsDialog");
    // This build has neither service: each button is greyed, and a press says so.
    for (const auto& [button, told] :
         {std::pair{"SocialButton", "This version of the game has no social sign-in."},
          std::pair{"GamesServiceButton", "This version of the game has no games service."}}) {
        EXPECT_TRUE(game.Until(button).Require<Group>().grey) << button;
        game.Tap(button);
        game.Until("Alert");
        EXPECT_EQ(game.TextOf("Alert/Message"), told);
        game.Tap("Alert/OkButton");
        game.UntilGone("Alert");
    }
    game.Tap("MusicOn");
    game.Tap("SoundSlider");
    game.Tap("AimOn");
    Choose("LanguageDropdown", 1);
    EXPECT_EQ(game.TextOf("LanguageDropdown/Label"), "Русский") << "each language is named in itself";
    Choose("FramerateDropdown", 1);
    Choose("GraphicsDropdown", 1);
    expectChosen();

    Restart();  // With the dialog still open.
    expectChosen();
    Open("OptionsButton", "GameOptionsDialog");
    EXPECT_TRUE(game.Find("MusicOff") && game.Find("SoundOn") && game.Find("AimOff"));
    game.Tap("MusicSlider");
    EXPECT_TRUE(game.Find("MusicOff") && !game.Find("MusicOn")) << "a volume in between changes neither";
}

TEST_F(Lobby, EscapeClosesWhatLiesOnTopAndOnlyThenOpensTheOptions) {
    const std::pair<std::string_view, std::string_view> opened[] = {
        {"RanksButton", "RanksScreen"},
        {"LeaderboardButton", "LeaderboardScreen"},
        {"CrewButton", "CrewInfoScreen"},
        {"ProfileButton", "ProfileDialog"},
        {"KeyChests/CaseShopItemNew", "ShopCasePreviewScreen"},
        {"OptionsButton", "GameOptionsDialog"},
    };
    for (const auto& [button, view] : opened) {
        SCOPED_TRACE(view);
        Open(button, view);
        game.PressKey(Key::Escape);
        game.UntilGone(view);
        game.Wait(0.5);
        EXPECT_FALSE(game.Find("GameOptionsDialog"));
    }
    game.PressKey(Key::Escape);
    game.Until("GameOptionsDialog");
}

TEST_F(Lobby, OnlyAGoodRatingLeadsToTheStoreAndSupportGetsAnEscapedMail) {
    std::vector<std::string> opened;
    Use<Desktop>().launch = [&](const Desktop::Command& command, const auto&) {
        return opened.push_back(command.back()), true;
    };
    for (const int stars : {4, 3}) {
        Open("OptionsButton", "GameOptionsDialog");
        Open("RateButton", "RateUsDialog");
        game.Tap(fmt::format("Star{}", stars));
        game.Tap("SendButton");
        game.UntilGone("RateUsDialog");
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_EQ(Runtime::Prefs().Has(RateUsSchedule::Rated), stars == 3);
    }
    Open("OptionsButton", "GameOptionsDialog");
    game.Tap("ContactButton");
    EXPECT_TRUE(
        opened.back().starts_with("mailto:support@example.org?subject=Quorval%20support%20%5B" + Profile().backendId));
}

TEST_F(Lobby, ALinkThatNothingOpensIsToldWithItsAddress) {
    // The opener starts, and finds out later that no program takes the address.
    std::vector<std::function<void()>> failures;
    Use<Desktop>().launch = [&](const Desktop::Command&, std::function<void()> failed) {
        return failures.push_back(std::move(failed)), true;
    };
    Open("OptionsButton", "GameOptionsDialog");
    game.Tap("ContactButton");
    ASSERT_EQ(failures.size(), 1u);
    game.Wait(0.5);
    EXPECT_FALSE(game.Find("Alert"));
    failures.back()();
    game.Until("Alert");
    EXPECT_TRUE(game.TextOf("Alert/Message").ends_with("support@example.org")) << game.TextOf("Alert/Message");
    game.Tap("Alert/OkButton");
    game.UntilGone("Alert");

    // An opener that does not start at all says so at once.
    Use<Desktop>().launch = [](const Desktop::Command&, const auto&) { return false; };
    Open("RateButton", "RateUsDialog");
    game.Tap("Star5");
    game.Tap("SendButton");
    game.Until("Alert");
    EXPECT_TRUE(game.TextOf("Alert/Message").ends_with(ApplicationSettings::Instance().storePageUrl));
}

TEST_F(Lobby, TheRatingScheduleMovesOnOnlyWhenDue) {
    struct Step {
        double wait;
        const char* version;
        int wins, stage;
    };
    for (const Step step :
         {Step{0, "238", 4, 0}, {0, "238x", 0, 1}, {86'000, "1", 9, 1}, {400, "1", 9, 2}, {300'000, "1", 9, 2}}) {
        game.Skip(step.wait);
        RateUsSchedule::Advance(step.version, step.wins);
        EXPECT_EQ(Runtime::Prefs().GetInt(RateUsSchedule::ShowCount, -1), step.stage) << step.wait;
    }
}

TEST_F(Lobby, TheProfileShowsTheRecordsAndChangesTheName) {
    WinRating(9000);
    Open("ProfileButton", "ProfileDialog");
    EXPECT_EQ(game.TextOf("ProfileDialog/Exp"), "9100");
    EXPECT_EQ(game.Until("ProfileDialog/Exp/Fill").Require<Image>().fillAmount, 1);

    Profile().maxLeaderBoardPosition = UserRecord::NoLeaderBoardPosition;
    Open("ChangeNameButton", "EnterNameDialog");
    ReplaceName("Ada");
    EXPECT_EQ(game.TextOf("ProfileDialog/PlayerName"), "Ada");
    EXPECT_EQ(game.TextOf("BestPlace/Value"), "-");
}

TEST_F(Lobby, TheNameDialogClosesOnlyThroughAnAcceptedName) {
    const std::string name = Player().PlayerName();
    Open("ProfileButton", "ProfileDialog");
    Open("ChangeNameButton", "EnterNameDialog");
    const std::string prompt = game.TextOf("EnterNameDialog/Prompt");
    EXPECT_FALSE(game.Find("EnterNameDialog/Close"));
    ReplaceName(" ");
    game.PressKey(Key::Escape);
    game.Wait(0.5);
    ASSERT_TRUE(game.Find("EnterNameDialog"));
    EXPECT_EQ(game.TextOf("EnterNameDialog/Prompt"), prompt) << "a blank name is ignored without a message";
    EXPECT_EQ(Player().PlayerName(), name);

    // Keeping the name is accepting it again.
    ReplaceName(name);
    game.UntilGone("EnterNameDialog", 2);
    EXPECT_EQ(Player().PlayerName(), name);
    EXPECT_TRUE(game.Find("ProfileDialog"));
}

TEST_F(Lobby, TheProfileShowsTheFiveMostPowerfulTanksOfTheLastBattles) {
    Open("ProfileButton", "ProfileDialog");
    EXPECT_TRUE(game.Find("ProfileDialog/NoBattles"));
    Close("ProfileDialog");

    std::vector<int> powers;
    for (const TankRecord& tank : DBManager::tankTable().Records() | std::views::take(7)) {
        const auto level = TankLevel::Current(tank);
        ASSERT_TRUE(level);
        // A tank taken twice is still one card.
        for (int battle = 0; battle < 2; ++battle) UserDBManager::userPreferredTank().ApplyTank(level->upgrade->id);
        powers.push_back(level->Power());
    }
    std::ranges::sort(powers, std::greater{});

    Open("ProfileButton", "ProfileDialog");
    EXPECT_FALSE(game.Find("ProfileDialog/NoBattles"));
    std::vector<int> shown;
    for (const Object* card : game.Until("ProfileDialog/RecentTanks").Children())
        shown.push_back(TankLevel::Current(*card->Require<TanksListItem>().TankRecord())->Power());
    EXPECT_EQ(shown, std::vector(powers.begin(), powers.begin() + 5));
}

TEST_F(Lobby, TheChoiceOfProgressNeedsAYesAndToleratesAnIncompleteProfile) {
    std::string chosen;
    Dialogs::Show(
        ViewName::UserProfileScreen, DialogCreationOptions::NoShroud,
        UserProfileScreenVO{.OnSelectNewProgress = [&] { chosen += "device"; },
                            .OnSelectOldProgress = [&] { chosen += "cloud"; },
                            .NewProgressUserTable = &UserDBManager::user(),
                            .OldProgressUserTable = Json::Parse(R"({"playerName": "Ada", "coins": 7, "gems": []})")});
    Open("Device/Choose", "Alert");
    EXPECT_EQ(game.TextOf("Cloud/Name") + game.TextOf("Cloud/Coins"), "Ada7");
    game.Tap("Alert/NoButton");

    // The lobby's tabs may come and go beneath it.
    App::Notify(NotificationType::OpenLevelsMenu);
    game.UntilGone("Alert");
    EXPECT_THROW(game.Tap("BattleTab", 0.5), std::exception);

    Open("Cloud/Choose", "Alert");
    game.Tap("Alert/YesButton");
    game.UntilGone("UserProfileScreen");
    EXPECT_EQ(chosen, "cloud");
}

}  // namespace
}  // namespace Quorval
