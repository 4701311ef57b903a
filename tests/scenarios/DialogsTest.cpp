/*
 * Drives the dialog stack from a real start-up into a small lobby with one button, whose
 * reachability tells whether something covers the screen. Views are opened through the dialog
 * service, by notifications or by helpers, and then answered with taps; the alert's delegate
 * gathers each answer in the fixture, so that a doubled answer shows as a longer list. Some tests
 * write their own views or scenes into a temporary content folder before loading them. The last
 * ones follow the music through the sound output, its source or the mixer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundOutput.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/alerts/AlertDialog.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/IMusicService.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "tests/driver/Driver.h"
#include "tests/support/Loudness.h"

namespace Quorval {
namespace {

using enum AlertCloseResult;
using Answers = std::vector<AlertCloseResult>;

/// The real start-up, ending in a lobby that holds nothing but a button.
struct DialogFlow : testing::Test {
    // The members are built before this body runs, so the driver already exists when the lobby
    // scene is written. The file has to be there before the waits below, which run the game on
    // into the lobby.
    DialogFlow() {
        Files::WriteAtomically(content.Path() / "Scenes/1-Lobby.scene.json", R"({"children": [
            {"name": "Lobby", "DialogsRemover": {}, "Canvas": {}, "children": [
                {"name": "Beneath", "include": "UI/Kit/Button", "Widget": {"anchor": "BottomLeft"}}]}]})");
        game.Until("Beneath");
        game.UntilGone("LoadingLogo");
    }

    static IDialogsService& Service() { return App::Get<IDialogsService>(); }
    bool IsReachable(std::string_view name) { return Inspection::TapPoint(game.Until(name)).has_value(); }

    void Ask(AlertDialogType type) {
        Dialogs::Alert({.AlertType = type,
                        .CloseDelegate = [this](AlertCloseResult result, const Payload&) { answers.push_back(result); },
                        .Title = "Title",
                        .Body = "Question",
                        .PositiveButtonText = "Yes",
                        .NegativeButtonText = "No"});
    }

    // The point is worked out once, before the first tap, because the button may be closing by the
    // second. A callback or a purchase that runs twice shows up in the tests that use this.
    void DoubleTap(std::string_view name) {
        game.Wait(0.5);
        const Vec2 point = Inspection::TapPoint(game.Until(name)).value();
        game.TapAt(point);
        game.TapAt(point);
        game.Wait(0.5);
    }

    // Declared before the driver, which takes its path when it is built and is destroyed first.
    Files::TemporaryFolder content;
    Driver game{{.runtime = {.contentFolders = {content.Path()}, .seed = 1}, .returningPlayer = true}};
    Answers answers;
};

TEST_F(DialogFlow, AnAlertGrowsInOverAShroudAndIsAnsweredOnce) {
    Ask(AlertDialogType::YesNo);
    game.Step();
    const float scale = game.Until("Alert_id:0").LocalScale().x;
    EXPECT_TRUE(scale > 0 && scale < 1) << scale;
    EXPECT_FALSE(IsReachable("Beneath"));

    DoubleTap("YesButton");
    EXPECT_EQ(answers, Answers{Positive});
    EXPECT_EQ(Service().GetLastDialog(), nullptr);
    EXPECT_TRUE(IsReachable("Beneath"));
}

TEST_F(DialogFlow, AnAlertOfNoKnownTypeKeepsItsButtonsAndSaysSo) {
    Ask(AlertDialogType::Ok);
    game.Step();
    auto* alert = dynamic_cast<AlertDialog*>(Service().GetLastDialog());
    ASSERT_NE(alert, nullptr);
    const auto shown = [&](std::string_view name) {
        const Object* button = alert->Self().Find(name);
        return button && button->IsActiveInTree();
    };
    ASSERT_TRUE(shown("OkButton"));
    ASSERT_FALSE(shown("YesButton"));

    Log::ClearCaptured();
    // 9 is no type the alert knows, so it logs an error and leaves the buttons of the type before
    // in place. The captured log is emptied first, so that an earlier message cannot satisfy the
    // check.
    alert->SetType(static_cast<AlertDialogType>(9));
    EXPECT_TRUE(shown("OkButton"));
    EXPECT_FALSE(shown("YesButton"));
    EXPECT_FALSE(shown("NoButton"));
    const auto logged = Log::Captured();
    EXPECT_TRUE(std::ranges::any_of(logged, [](const Log::Entry& entry) {
        return entry.level == Log::Level::Error && entry.text.ends_with("Not implemented alert dialog type: 9");
    }));

    DoubleTap("OkButton");
    EXPECT_EQ(answers, Answers{Positive});
}

TEST_F(DialogFlow, TheShroudDismissesOnlyWhenItIsFullyThereAndTheViewAllowsIt) {
    const Vec2 corner{10, 10};
    Ask(AlertDialogType::Ok);
    // The same tap is tried twice: at once, while the shroud is still coming up, where it has to
    // do nothing, and half a second later, where it closes the Ok alert with a negative answer.
    game.TapAt(corner);
    game.Wait(0.5);
    EXPECT_EQ(answers, Answers{});
    game.TapAt(corner);
    EXPECT_EQ(answers, Answers{Negative});
    game.UntilGone("Alert");

    Dialogs::Show(ViewName::NotEnoughGoldDialog, {}, 1);
    // A view that may not be closed ignores its own Close button as well as the shroud, and an
    // alert of type None ignores the shroud.
    Service().GetLastDialog()->SetIsCloseEnable(false);
    game.Tap("Close");
    game.Wait(0.5);
    game.TapAt(corner);
    Ask(AlertDialogType::None);
    game.Wait(0.5);
    game.TapAt(corner);
    for (const ViewName view : {ViewName::Alert, ViewName::NotEnoughGoldDialog}) {
        EXPECT_FALSE(Service().GetOpenedDialogByName(view)->IsClosing());
    }
}

TEST_F(DialogFlow, AlertsCoverOrdinaryViewsThatOpenLater) {
    Ask(AlertDialogType::Ok);
    Dialogs::Show(ViewName::NotEnoughGoldDialog, {}, 1);
    game.Wait(0.5);
    EXPECT_TRUE(IsReachable("OkButton"));
    EXPECT_FALSE(IsReachable("TakeButton"));
}

TEST_F(DialogFlow, ClosingByNameTakesTheNewestThatIsNotClosingYet) {
    Ask(AlertDialogType::Ok);
    const IDialogController& older = *Service().GetLastDialog();
    Ask(AlertDialogType::Ok);
    // The first call takes the newer alert, which is then closing but still open, so the second
    // has to pass over it to the older one. A name with no open view is ignored, while an unknown
    // id throws.
    Dialogs::Close(ViewName::Alert);
    EXPECT_FALSE(older.IsClosing());
    Dialogs::Close(ViewName::Alert);
    EXPECT_TRUE(older.IsClosing());
    Dialogs::Close(ViewName::ShopScreen);
    EXPECT_THROW(Service().closeDialog("99"), std::logic_error);
}

TEST_F(DialogFlow, AViewThatIsDestroyedOrHiddenWhileClosingLeavesNothingBehind) {
    Service().createDialog(ViewName::Alert, {}).Destroy();
    // The second view is switched off with the rest of the UI while it closes, so its removal must
    // not depend on being shown.
    Service().createDialog(ViewName::Alert, {}).close(false);
    App::Notify(NotificationType::TurnOffUI);
    game.Wait(0.5);
    App::Notify(NotificationType::TurnOnUI);
    EXPECT_EQ(Service().GetLastDialog(), nullptr);
    EXPECT_EQ(Service().getTopDialogsRootTransform()->ChildCount(), 0);
}

TEST_F(DialogFlow, AViewWithClipsTakesAsLongAsTheyDo) {
    Files::WriteAtomically(content.Path() / "UI/Views/OfferScreen.json", R"({"Widget": {}, "Animator": {"clips": {
        "In": {"tracks": {"scale": [[0, 3], [1, 2]]}}, "Out": {"tracks": {"scale": [[0, 3], [2, 2]]}}}},
        "BaseDialogController": {"animation": ".", "showClip": "In", "hideClip": "Out"}})");
    const Ref<BaseDialogController> view = Service().createDialog(ViewName::OfferScreen, {}).As<BaseDialogController>();
    // The clips run from scale 3 down to 2, and the view rests at 1, so a scale above 2 means that
    // the clip is still running. At 0.8 of the one second of In a straight line gives 2.2; at 1.8
    // of the two seconds of Out it gives 2.1.
    game.Wait(0.8);
    EXPECT_GT(view->Self().LocalScale().x, 2);
    game.Wait(0.5);
    EXPECT_EQ(view->Self().LocalScale().x, 1);

    view->close();
    game.Wait(1.8);
    EXPECT_GT(view->Self().LocalScale().x, 2);
    game.Wait(0.4);
    EXPECT_FALSE(view);
    EXPECT_TRUE(IsReachable("Beneath"));
}

TEST_F(DialogFlow, AViewThatHidesItselfLeavesTheStackAndCanShowAgain) {
    Ask(AlertDialogType::Ok);
    const Ref<BaseDialogController> view = Service().GetLastDialog()->As<BaseDialogController>();
    game.Wait(0.5);
    view->StartHide(false);
    // Calling StartDisplay(true) right after the hide does not bring the view back: it still ends
    // up inactive and off the stack. It is not destroyed, though, so the same view can be shown
    // again and its button answers.
    view->StartDisplay(true);
    game.Wait(0.5);
    EXPECT_FALSE(view->Self().IsActive());
    EXPECT_EQ(Service().GetLastDialog(), nullptr);
    EXPECT_TRUE(IsReachable("Beneath"));

    view->StartDisplay(false);
    game.Tap("OkButton");
    game.Wait(0.5);
    EXPECT_EQ(answers, Answers{Positive});
    EXPECT_FALSE(view);
}

TEST_F(DialogFlow, EveryBlockingStartNeedsItsEnd) {
    // An end without a start must not count. If it took a counter to -1, the two starts below
    // would bring it to 1 and the first end would free the screen too early.
    Dialogs::EndBlocking();
    Dialogs::StartBlocking("first");
    Dialogs::StartBlocking();
    for (const bool free : {false, true}) {
        Dialogs::EndBlocking();
        game.Step();
        EXPECT_EQ(IsReachable("Beneath"), free);
    }
}

TEST_F(DialogFlow, ViewsLeaveWithTheirSceneUnlessTheyAreToStay) {
    Dialogs::Show(ViewName::LoadingScreen);
    Dialogs::Show(ViewName::Alert, DialogCreationOptions::DontRemoveOnSceneChange);
    Dialogs::Show(ViewName::NotEnoughGoldDialog, {}, 1);
    // The alert stays because of its option and the loading screen stays without one, while the
    // gold dialog, opened last, goes; that is why the last dialog is the alert again.
    Scenes::Load(1);
    game.Step();
    EXPECT_EQ(Service().GetLastDialog()->DialogName(), ViewName::Alert);
    EXPECT_NE(Service().GetOpenedDialogByName(ViewName::LoadingScreen), nullptr);
}

TEST_F(DialogFlow, AnOfferShowsItsAlternativeScreenUntilAStarterPackIsTaken) {
    Files::WriteAtomically(content.Path() / "Regular.json",
                           R"({"BaseDialogController": {}, "children": [{"name": "Regular"}]})");
    const OfferInfo offer{.ScreenPrefab = Resources::Load<Template>("Regular"),
                          .AlternativeScreenPrefab = Resources::Load<Template>("UI/Views/Alert")};
    for (const bool taken : {false, true}) {
        App::Get<IOffersService>().OffersOptionsObject().beginnerStarterPackBuyed = taken;
        Dialogs::Show(ViewName::OfferScreen, {}, &offer);
        EXPECT_EQ(game.Find("Regular") != nullptr, taken);
    }
}

TEST_F(DialogFlow, MissingGemsAndCoinsAreMadeUpOnce) {
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    const int gems = player.Gems();
    const int coins = player.Coins();
    Dialogs::Show(ViewName::NotEnoughGoldDialog, {}, 20);
    const int pack = std::stoi(game.Until("Pack").Find("Amount")->Require<Text>().Get());
    EXPECT_GT(pack, 20);
    DoubleTap("TakeButton");
    EXPECT_EQ(player.Gems(), gems + pack);

    App::Notify(NotificationType::ShowNotEnoughCoins, ShowAlertNotificationParams{.Payload = 250});
    game.Wait(0.5);
    const int price = std::stoi(game.TextOf("BuyButton"));
    EXPECT_GT(price, 0);
    DoubleTap("BuyButton");
    EXPECT_EQ(player.Gems(), gems + pack - price);
    EXPECT_EQ(player.Coins(), coins + 250);
}

TEST_F(DialogFlow, TapsMusicRampsAndJinglesAreHeard) {
    SoundOutput& output = Use<SoundOutput>();
    const auto listen = [&](const auto& action) {
        output.StartRecording();
        action();
        return Loudness(output.TakeRecording());
    };
    Ask(AlertDialogType::Ok);
    EXPECT_LT(listen([&] { game.Wait(0.5); }), 0.0001f);
    EXPECT_GT(listen([&] { game.Tap("OkButton"); }), 0.001f);
    game.Wait(1);

    const auto startMusic = [] { App::Get<IMusicService>().PlayMusic(Sounds::MusicLobby, true, true, 1); };
    startMusic();
    const float ramping = listen([&] { game.Wait(0.45); });
    const float music = listen([&] { game.Wait(1); });
    EXPECT_LT(ramping, music / 2);

    startMusic();
    Sounds::PlayJingle(Sounds::MusicFXVictory);
    game.Wait(0.45);
    EXPECT_GT(listen([&] { game.Wait(1); }), music * 1.1f);
}

TEST_F(DialogFlow, BattleMusicPlaysEveryTrackBeforeRepeatingOne) {
    Files::WriteAtomically(content.Path() / "Scenes/9-Arena.scene.json",
                           R"({"children": [{"include": "Audio/BattleMusic"}]})");
    Scenes::Load(9);
    auto& source = game.Until("BattleMusic").Require<SoundSource>();
    for (int round = 0; round < 4; ++round) {
        // The set drops repeated names, so a size of 2 means that the round played both tracks.
        // Stop ends a track early, and the next has to begin within a second.
        std::set<std::string> tracks;
        for (int track = 0; track < 2; ++track) {
            game.WaitFor([&] { return source.IsPlaying(); }, 1, "a track");
            tracks.insert(source.clip->Name());
            source.Stop();
        }
        EXPECT_EQ(tracks.size(), 2u);
    }
}

TEST_F(DialogFlow, APreloaderFadesOverToTheLobbyAndBringsTheMusicIn) {
    Files::WriteAtomically(content.Path() / "Scenes/9-Splash.scene.json", R"({"children": [
        {"name": "Splash", "Preloader": {}}, {"name": "Fader", "SceneFader": {}}]})");
    Scenes::Load(9);
    game.Until("Splash");
    game.Until("Beneath");
    Instantiate("Audio/BattleMusic");
    EXPECT_FALSE(game.Find("Fader"));
    game.Until("Fader", 1.2);
    game.UntilGone("Splash", 1.2);

    const auto volume = [] { return Use<Mixer>().Parameter("MasterVolume"); };
    game.Wait(1);
    // The mixer works in decibels, so half volume is converted before comparing. Fading to 0 has
    // to end exactly at the silence value.
    EXPECT_NEAR(volume(), AudioManager::VolumeToDecibels(0.5f), 1);
    EXPECT_FALSE(game.Find("Fader"));
    AudioManager::Instance->FadeOut(0, 0);
    game.Wait(1);
    EXPECT_EQ(volume(), Mixer::Silence);
}

}  // namespace
}  // namespace Quorval
