/*
 * Checks the capture display against the match: bars, letters, map icons, edge markers, kill feed,
 * score table and places. Scenarios start in the harbour among idle bots, put tanks on points
 * found by their letters, let time pass and read the widgets. Our side may be index 0 or 1, so
 * expected scores go through Sides. Colours, timers and points come from the settings, which lets
 * the checks follow a change of balance.
 */
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/input/Screen.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/capture/CapturePointAnimation.h"
#include "game/battle/capture/CapturePointController.h"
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

    // Also the way from a letter to the capture point itself, through the widget's CapturePoint.
    // An unknown letter throws, which fails the test at once.
    static PointIndicatorWidget& Indicator(std::string_view label) {
        for (PointIndicatorWidget* indicator : Scenes::FindAll<PointIndicatorWidget>()) {
            if (indicator->CapturePoint()->Label() == label) return *indicator;
        }
        throw std::runtime_error{"that point has no indicator"};
    }

    static void PlaceOn(IBattleTank& tank, std::string_view label) {
        const Vec3 centre = Indicator(label).CapturePoint()->Self().Position();
        // The tank stands 7 short of the centre along z, still close enough to take the point.
        Battle::Place(tank, {centre.x, centre.z - 7});
    }

    static Image& MapFill(std::string_view label) {
        for (const Object* icon : Scenes::FindObject("MiniMap/Sheet")->Children()) {
            // Children of the map without a text below them are passed over, so only lettered
            // icons can match.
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
        // Scores are listed by side index, not by ours and theirs: 80 for us and 30 for them is
        // {80, 30} if we are side 0, otherwise {30, 80}.
        return Sides::Ours() == 0 ? std::vector{ours, theirs} : std::vector{theirs, ours};
    }
};

TEST_F(CapturePanelTest, BarsLettersAndScoresFollowTheMatch) {
    const GameSettings& settings = GameSettings::Instance();
    EXPECT_EQ(Scenes::FindAll<PointIndicatorWidget>().size(), 3u);
    // This bot stays on A for the rest of the scenario, so A turns to the enemy's colour while we
    // take B.
    PlaceOn(*Enemies().front(), "A");
    game.Wait(1);
    EXPECT_FALSE(game.Find("CurrentPoint")) << "that is the other side's";

    PlaceOn(Battle::OurTank(), "B");
    game.Wait(2.5);
    // Part of the way through the capture: anything from 0.30 to 0.60 passes, so the test does not
    // hang on the exact moment of arrival.
    EXPECT_NEAR(game.Until("CurrentPoint/Fill").Require<Image>().fillAmount, 0.45, 0.15);
    // While we stand on the point, its marker leaves its place in the world and sits in the dock.
    EXPECT_EQ(Indicator("B").Self().Position(), Part<Widget>("IndicatorDock").Self().Position());
    EXPECT_EQ(Indicator("B").Self().Find("Action")->Require<Text>().Get(), "Capturing");

    game.Until("CaptureBanner", 5);
    game.Wait(1.5);
    // Once the point is ours the panel closes, even though the tank has not moved.
    EXPECT_FALSE(game.Find("CurrentPoint"));
    for (const auto& [fill, color] : {std::pair{&Part<Image>("PointB/Fill"), settings.HUDPlayerColor},
                                      {&Part<Image>("PointA/Fill"), settings.HUDEnemyColor},
                                      {&MapFill("B"), settings.MiniMapPlayerColor},
                                      {&MapFill("A"), settings.MiniMapEnemyColor}}) {
        EXPECT_EQ(fill->fillAmount, 1) << fill->Self().Path();
        EXPECT_EQ(fill->color, color) << fill->Self().Path();
    }
    // Nobody has been to C, and since fills are not negative, a sum of 0 means that both are
    // empty.
    EXPECT_EQ(Part<Image>("PointC/Fill").fillAmount + MapFill("C").fillAmount, 0);
    EXPECT_EQ(game.TextOf("OurScore"), ScoreText(Sides::Ours()));
    EXPECT_EQ(game.TextOf("EnemyScore"), ScoreText(1 - Sides::Ours()));
    // Unequal scores make the two checks above meaningful, because swapped labels would then fail
    // them.
    EXPECT_NE(game.TextOf("OurScore"), game.TextOf("EnemyScore"));
}

TEST_F(CapturePanelTest, ThePointsIconOnTheMapPulsesAtEveryTurnOfItsFill) {
    const Image& fill = MapFill("B");
    const Object& disc = *fill.Self().Parent();
    const GameSettings& settings = GameSettings::Instance();
    // The times at which a pulse began, from a disc at rest.
    const auto pulsesUntil = [&](const std::function<bool()>& done) {
        std::vector<double> starts;
        bool resting = true;
        // Gives up after 30 * 40 = 1200 frames, so a pulse that never comes fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 30 * 40 && !done(); ++frame) {
            game.Step();
            const bool swollen = disc.LocalScale().x > 1.001f;
            // Only the step from rest to swollen counts. Scales of 1, 1.1, 1.2, 1 and 1.1 make two
            // starts, not three.
            if (swollen && resting) starts.push_back(Clock::Time());
            resting = !swollen;
        }
        EXPECT_TRUE(done());
        return starts;
    };

    // Taken: it sets out from empty in our colour, and becomes full.
    PlaceOn(Battle::OurTank(), "B");
    // The wait includes the disc's return to its normal size. The next call assumes a disc at rest
    // and would otherwise count the tail of this pulse as a new one.
    auto starts = pulsesUntil([&] { return fill.fillAmount == 1 && disc.LocalScale().x == 1; });
    EXPECT_EQ(starts.size(), 2u) << fmt::format("{}", fmt::join(starts, " "));

    // Lost: it leaves full, empties and turns to the other side's colour, and becomes full again.
    PlaceOn(Battle::OurTank(), "A");
    // Our tank has to leave B first, so that the enemy stands there alone and can take it.
    PlaceOn(*Enemies().front(), "B");
    starts = pulsesUntil(
        [&] { return fill.color == settings.MiniMapEnemyColor && fill.fillAmount == 1 && disc.LocalScale().x == 1; });
    EXPECT_EQ(starts.size(), 3u) << fmt::format("{}", fmt::join(starts, " "));
}

TEST_F(CapturePanelTest, MarkersOfPointsOutOfViewKeepInsideTheEdgesAndBehindArePinnedToTheCorners) {
    // Facing north from C, both of the others lie off to the right.
    PlaceOn(Battle::OurTank(), "C");
    game.Wait(1);
    const Vec2 size = Screen::Size();
    const auto mark = [](std::string_view label) { return Vec2{Indicator(label).Self().Position()}; };
    const auto showsArrow = [](std::string_view label) {
        const Object& self = Indicator(label).Self();
        return self.Find("Arrow")->IsActive() && !self.Find("ArrowDown")->IsActive();
    };
    for (const std::string_view label : {"A", "B"}) {
        const Vec2 at = mark(label);
        // Markers keep a margin of 5% of the screen: on 1920 by 1080 that is x = 1824 at the right
        // edge, with y between 54 and 1026.
        EXPECT_NEAR(at.x, size.x * 0.95f, 1) << label;
        EXPECT_GE(at.y, size.y * 0.05f - 1) << label;
        EXPECT_LE(at.y, size.y * 0.95f + 1) << label;
        EXPECT_TRUE(showsArrow(label)) << label;
    }

    // Looking west, they are behind: each stands in the corner on the sides that it projects to.
    const auto yaw = [] { return Camera::Main()->Self().Euler().y; };
    // Turns in small steps until the camera is within 3 degrees of west. DeltaAngle takes care of
    // the wrap at 360, and the step limit keeps the loop finite.
    for (int step = 0; step < 200 && std::abs(DeltaAngle(yaw(), 270)) > 3; ++step) game.Look({-10, 0}, 0.05);
    // Stops the test here if the turn failed, as the corner checks mean nothing in another
    // direction.
    ASSERT_NEAR(DeltaAngle(yaw(), 270), 0, 3);
    game.Wait(0.5);
    // True near either margin of one axis. Only when both axes pass is the marker in a corner and
    // not just somewhere along an edge.
    const auto pinned = [&](float at, float side) {
        return std::abs(at - side * 0.05f) < 1 || std::abs(at - side * 0.95f) < 1;
    };
    for (const std::string_view label : {"A", "B"}) {
        const Vec2 at = mark(label);
        EXPECT_TRUE(pinned(at.x, size.x) && pinned(at.y, size.y)) << label << " " << at.x << " " << at.y;
        EXPECT_TRUE(showsArrow(label)) << label;
    }
}

TEST_F(CapturePanelTest, ABlinkCutShortByAnOwnerChangeGivesBackItsColourAndNoneStartsDuringTheChange) {
    CapturePointAnimation& poles = *Indicator("A").CapturePoint()->Self().GetBelow<CapturePointAnimation>();
    const PointCaptureSettings& settings = GameSettings::Instance().PointCaptureSettings;
    const Color start = poles.CurrentColor();
    poles.BlinkAlpha();
    // A third of the blink's time leaves it under way, so the owner change has something to
    // interrupt.
    game.Wait(settings.colorBlinkTimer / 3);
    EXPECT_NE(poles.CurrentColor(), start) << "it whitens";

    // The blink gives its colour back on the next frame, and the change sets out from it in that same frame.
    poles.SetOwnerWithDelay(Sides::Ours());
    game.Step();
    // The part of the change that one frame covers: a frame of 0.05 s in a change of 1 s gives
    // 0.05. Had the change started from the whitened colour, the first frame would miss this mix.
    const float share = static_cast<float>(Driver::FrameSeconds) / settings.colorChangeTimer;
    const Color first = Lerp(start, settings.blueColor, share), now = poles.CurrentColor();
    for (const auto& [seen, expected] : {std::pair{now.r, first.r}, {now.g, first.g}, {now.b, first.b}}) {
        EXPECT_NEAR(seen, expected, 1e-3f);
    }
    // This blink is asked for in the middle of the change and must be dropped: the colour arrives
    // exactly, and is still the same one blink's length later.
    poles.BlinkAlpha();
    game.Wait(settings.colorChangeTimer + 0.1);
    EXPECT_EQ(poles.CurrentColor(), settings.blueColor);
    game.Wait(settings.colorBlinkTimer);
    EXPECT_EQ(poles.CurrentColor(), settings.blueColor) << "no blink came after the change";
}

TEST_F(CapturePanelTest, EachKillMakesOneLineAndOneBanner) {
    int banners = 0;
    Owner listener;
    App::SharedNotificationDispatcher().subscribe(NotificationType::EnemyTankDestroyedAddPoints,
                                                  {listener, [&] { ++banners; }});
    // Taken once, so index 1 still means the second bot after the first has been destroyed.
    const std::vector<IBattleTank*> enemies = Enemies();
    const std::string first = NameOf(*enemies[0]);
    Hit(Battle::OurTank(), *enemies[0]);
    game.Wait(0.5);
    EXPECT_EQ(KillFeed(), std::vector{"Tester > " + first});

    // Comes soon enough after the first kill to count as a double, which must add its own line to
    // the feed exactly once.
    Hit(Battle::OurTank(), *enemies[1]);
    game.Until("PointsBanner", 5);
    game.Wait(0.3);
    const int points = GameSettings::Instance().PointCaptureSettings.pointsPerTankDestroy;
    EXPECT_EQ(game.TextOf("PointsBanner"), Format("+{0} points", points));
    EXPECT_EQ(std::ranges::count(KillFeed(), "Tester > Double kill"), 1);
    game.Wait(5);
    // Counted after a long pause, so that a late or repeated notification would show up here.
    EXPECT_EQ(banners, 2);
    // No tank was placed on a point, so the score comes from the two kills alone: at 50 points
    // each it would begin with 100.
    EXPECT_EQ(game.TextOf("OurScore"), Format("{0}/{1}", 2 * points, WinScore()));
}

TEST_F(CapturePanelTest, TheTwoSidesHaveAsManyTanksEach) {
    const std::size_t tanks = Battle::Mode().Tanks().size();
    EXPECT_EQ(std::ssize(Battle::Mode().Tanks()), Battle::Mode().FieldSize());
    // Enemies leaves out our side, and Tanks includes the player: with 8 tanks there must be 4
    // enemies.
    EXPECT_EQ(2 * Enemies().size(), tanks);
}

TEST_F(CapturePanelTest, AKnockOutIsPlacedBehindTheTanksStillPresent) {
    Battle::Kill(Battle::OurTank());
    game.Until("ResultScreen/Coins", 30);
    // Our tank no longer counts as alive, so with 7 others left the place is #8.
    EXPECT_EQ(game.TextOf("ResultScreen/Place/Count"), Format("#{0}", Battle::Mode().GetAliveCount() + 1));
}

TEST_F(CapturePanelTest, ATapOpensTheTableUntilASideWins) {
    // One assist lifts the last enemy to the top row, which shows that rows are sorted by merit
    // and not by the order of the bots.
    Battle::Mode().GetGameInfoById(Enemies().back()->PlayerGameInfoId())->assistKillCount = 1;
    const std::string best = NameOf(*Enemies().back());
    game.Wait(0.5);
    game.Tap("ScorePanel");
    EXPECT_EQ(std::ssize(game.Until("StatsScreen").GetAllBelow<StatsScreenItem>()), Battle::Mode().FieldSize());
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Allies/Rows"), "Tester");
    EXPECT_EQ(game.TextOf("Enemies/Rows"), best);
    // The key closes a table that a tap opened, and further down it opens the table by itself.
    game.PressKey(Key::Tab);
    game.UntilGone("StatsScreen");

    game.Wait(0.5);
    game.PressKey(Key::Tab);
    game.Until("StatsScreen");
    const int win = WinScore();
    App::Notify(NotificationType::UpdatePlayerScore, BySide(win - 20, win * 3 / 10));
    // A list with one score does not cover both sides. It must leave the table as it was, so the
    // values sent just before are still expected below.
    App::Notify(NotificationType::UpdatePlayerScore, std::vector{5});
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("Allies/Points"), Format("{0}/{1}", win - 20, win));
    // Whole-number division, as in the value sent above: a winning score of 25 gives 7, and the
    // bar is then 7 / 25 = 0.28 full.
    const int enemyScore = win * 3 / 10;
    EXPECT_FLOAT_EQ(Part<Image>("EnemyScore/Fill").fillAmount, static_cast<float>(enemyScore) / win);

    // Reaching the winning score must close the open table without a key press and lead on to the
    // results.
    App::Notify(NotificationType::UpdatePlayerScore, BySide(win, win * 3 / 10));
    game.UntilGone("StatsScreen", 2);
    game.Until("ResultScreen/Coins", 30);
    // Our tank is still among the living here, so nothing is added as it is after a knock-out.
    EXPECT_EQ(game.TextOf("ResultScreen/Details/WinPlace"), Format("#{0}", Battle::Mode().GetAliveCount()));
}

}  // namespace
}  // namespace Quorval
