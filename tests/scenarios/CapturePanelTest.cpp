#include "engine/core/Format.h"
#include "engine/input/Screen.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/capture/CapturePointController.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/battle/capture/PointIndicatorWidget.h"
#include "game/ui/battle/capture/StatsScreenItem.h"
#include "tests/scenarios/BattleScreenTest.h"

namespace Quorval {
namespace {

class CapturePanelTest : public BattleScreenTest {
protected:
    void SetUp() override { Enter(Battle::Arena::Harbour); }

    static std::vector<IBattleTank*> Enemies() {
        std::vector<IBattleTank*> bots = Battle::BotTanks();
        std::erase_if(bots, [](const IBattleTank* bot) { return Sides::Of(bot->Team()) == Sides::Ours(); });
        return bots;
    }

    static PointIndicatorWidget& Indicator(std::string_view label) {
        for (PointIndicatorWidget* indicator : Scenes::FindAll<PointIndicatorWidget>()) {
            if (indicator->CapturePoint()->Label() == label) return *indicator;
        }
        throw std::runtime_error{"that point has no indicator"};
    }

    static void PlaceOn(IBattleTank& tank, std::string_view label) {
        const Vec3 centre = Indicator(label).CapturePoint()->Self().Position();
        Battle::Place(tank, {centre.x, centre.z - 7});
    }

    static Image& MapFill(std::string_view label) {
        for (const Object* icon : Scenes::FindObject("MiniMap/Sheet")->Children()) {
            const Text* letter = icon->GetBelow<Text>();
            if (letter && letter->Get() == label) return icon->Find("Fill")->Require<Image>();
        }
        throw std::runtime_error{"that point has no icon"};
    }

    static int WinScore() { return GameSettings::Instance().PointCaptureSettings.winScore; }

    static std::string ScoreText(int side) {
        const int score =
            App::Get<IGameService>().GetCapturePointController()->PlayerScores().at(static_cast<std::size_t>(side));
        return Format("{0}/{1}", score, WinScore());
    }

    /// A list of scores by side.
    static std::vector<int> BySide(int ours, int theirs) {
        return Sides::Ours() == 0 ? std::vector{ours, theirs} : std::vector{theirs, ours};
    }
};

TEST_F(CapturePanelTest, BarsLettersAndScoresFollowTheMatch) {
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(Scenes::FindAll<PointIndicatorWidget>().size(), 3u);
    PlaceOn(*Enemies().front(), "A");
    game.Wait(1);
    EXPECT_FALSE(game.Find("CurrentPoint")) << "that is the other side's";

    PlaceOn(Battle::OurTank(), "B");
    game.Wait(2.5);
    EXPECT_NEAR(game.Until("CurrentPoint/Fill").Require<Image>().fillAmount, 0.45, 0.15);
    EXPECT_EQ(Indicator("B").Self().Position(), Part<Widget>("IndicatorDock").Self().Position());
    EXPECT_EQ(Indicator("B").Self().Find("Action")->Require<Text>().Get(), "Capturing");

    game.Until("CaptureBanner", 5);
    game.Wait(1.5);
    EXPECT_FALSE(game.Find("CurrentPoint"));
    for (const auto& [fill, color] : {std::pair{&Part<Image>("PointB/Fill"), settings.HUDPlayerColor},
                                      {&Part<Image>("PointA/Fill"), settings.HUDEnemyColor},
                                      {&MapFill("B"), settings.MiniMapPlayerColor},
                                      {&MapFill("A"), settings.MiniMapEnemyColor}}) {
        EXPECT_EQ(fill->fillAmount, 1) << fill->Self().Path();
        EXPECT_EQ(fill->color, color) << fill->Self().Path();
    }
    EXPECT_EQ(Part<Image>("PointC/Fill").fillAmount + MapFill("C").fillAmount, 0);
    EXPECT_EQ(game.TextOf("OurScore"), ScoreText(Sides::Ours()));
    EXPECT_EQ(game.TextOf("EnemyScore"), ScoreText(1 - Sides::Ours()));
    EXPECT_NE(game.TextOf("OurScore"), game.TextOf("EnemyScore"));
}

TEST_F(CapturePanelTest, MarkersOfPointsOutOfViewKeepApartAndOffTheCorners) {
    // Facing north from C, both of the others lie off to the right.
    PlaceOn(Battle::OurTank(), "C");
    game.Wait(1);
    const Vec2 size = Screen::Size();
    const Vec2 a{Indicator("A").Self().Position()}, b{Indicator("B").Self().Position()};
    for (const Vec2& mark : {a, b}) {
        EXPECT_NEAR(mark.x, size.x * 0.8f, 1);
        EXPECT_GT(mark.y, size.y * 0.2f);
        EXPECT_LT(mark.y, size.y * 0.8f);
    }
    EXPECT_GT(std::abs(a.y - b.y), size.y * 0.05f) << "neither hides the other";
}

TEST_F(CapturePanelTest, EachKillMakesOneLineAndOneBanner) {
    int banners = 0;
    Owner listener;
    App::SharedNotificationDispatcher().subscribe(NotificationType::EnemyTankDestroyedAddPoints,
                                                  {listener, [&] { ++banners; }});
    const std::vector<IBattleTank*> enemies = Enemies();
    const std::string first = NameOf(*enemies[0]);
    Hit(Battle::OurTank(), *enemies[0]);
    game.Wait(0.5);
    EXPECT_EQ(KillFeed(), std::vector{"Tester > " + first});

    Hit(Battle::OurTank(), *enemies[1]);
    game.Until("PointsBanner", 5);
    game.Wait(0.3);
    const int points = GameSettings::Instance().PointCaptureSettings.pointsPerTankDestroy;
    EXPECT_EQ(game.TextOf("PointsBanner"), Format("+{0} points", points));
    EXPECT_EQ(std::ranges::count(KillFeed(), "Tester > Double kill"), 1);
    game.Wait(5);
    EXPECT_EQ(banners, 2);
    EXPECT_EQ(game.TextOf("OurScore"), Format("{0}/{1}", 2 * points, WinScore()));
}

TEST_F(CapturePanelTest, TheTwoSidesHaveAsManyTanksEach) {
    const std::size_t tanks = Battle::Mode().Tanks().size();
    EXPECT_EQ(std::ssize(Battle::Mode().Tanks()), Battle::Mode().FieldSize());
    EXPECT_EQ(2 * Enemies().size(), tanks);
}

TEST_F(CapturePanelTest, AKnockOutWhileAlliesFightOnSaysSoAndNamesNoPlace) {
    Battle::Kill(Battle::OurTank());
    game.Until("ResultScreen/Coins", 30);
    const std::string fightsOn = App::Get<ILocaleService>().GetString("ids_side_fights_on");
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Side"), fightsOn);
    EXPECT_EQ(game.TextOf("ResultScreen/Place/Label"), fightsOn);
    EXPECT_FALSE(game.Find("ResultScreen/Place/Count"));
}

TEST_F(CapturePanelTest, AKnockOutAfterTheLastAllySaysTheSideHasLost) {
    for (IBattleTank* bot : Battle::BotTanks()) {
        if (Sides::Of(bot->Team()) == Sides::Ours()) Battle::Kill(*bot);
    }
    game.Wait(1);
    Battle::Kill(Battle::OurTank());
    game.Until("ResultScreen/Coins", 30);
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Side"), App::Get<ILocaleService>().GetString("ids_side_lost"));
}

TEST_F(CapturePanelTest, ATapOpensTheTableUntilASideWins) {
    Battle::Mode().GetGameInfoById(Enemies().back()->PlayerGameInfoId())->assistKillCount = 1;
    const std::string best = NameOf(*Enemies().back());
    game.Wait(0.5);
    game.Tap("ScorePanel");
    EXPECT_EQ(std::ssize(game.Until("StatsScreen").GetAllBelow<StatsScreenItem>()), Battle::Mode().FieldSize());
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Allies/Rows"), "Tester");
    EXPECT_EQ(game.TextOf("Enemies/Rows"), best);
    game.PressKey(Key::Tab);
    game.UntilGone("StatsScreen");

    game.Wait(0.5);
    game.PressKey(Key::Tab);
    game.Until("StatsScreen");
    const int win = WinScore();
    App::Notify(NotificationType::UpdatePlayerScore, BySide(win - 20, win * 3 / 10));
    App::Notify(NotificationType::UpdatePlayerScore, std::vector{5});
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("Allies/Points"), Format("{0}/{1}", win - 20, win));
    const int enemyScore = win * 3 / 10;
    EXPECT_FLOAT_EQ(Part<Image>("EnemyScore/Fill").fillAmount, static_cast<float>(enemyScore) / win);

    App::Notify(NotificationType::UpdatePlayerScore, BySide(win, win * 3 / 10));
    game.UntilGone("StatsScreen", 2);
    // A side's win names no place among the tanks.
    game.Until("ResultScreen/Coins", 30);
    EXPECT_EQ(game.TextOf("ResultScreen/Details/Side"), App::Get<ILocaleService>().GetString("ids_side_won"));
    EXPECT_FALSE(game.Find("ResultScreen/Details/WinPlace"));
}

}  // namespace
}  // namespace Quorval
