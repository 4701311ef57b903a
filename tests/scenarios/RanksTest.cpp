/*
 * Plays through the lobby's ranks and levels screens by touch, and checks what they show against
 * the player's stored progress. A test first raises the rating, with or without the rank-up
 * sequence pending, then opens a screen and takes rewards from it. Both screens pay from the same
 * road, so what is claimed on one must be spent on the other. The expected sums follow from the
 * list of rewards below, where Trophy1 is the first entry.
 */
#include "engine/canvas/Inspection.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/ui/lobby/ranks/RanksScreenNew.h"
#include "game/ui/shared/ranks/LevelItem.h"
#include "tests/driver/Progress.h"
#include "tests/scenarios/LobbyFixture.h"

namespace Quorval {
namespace {

/// The trophy road begins with 350 coins, a chest, 5 cards (at rank 2), 4 skill points, 20 gems and 500 coins.
struct Progression : LobbyFixture {
    // Looked up anew at each call, since tests close and reopen the screen; it must be open at the
    // time.
    static RanksScreenNew& Strip() { return *Scenes::Find<RanksScreenNew>(); }

    // Clearing the old rank after the win drops the pending sequence, so that the button leads
    // straight to the ranks screen.
    void RiseQuietly(int gain) {
        WinRating(gain);
        Player().OldRank = -1;
    }
    /// On the ranks screen a reward is taken by whatever touch begins on it.
    void Touch(const std::string& name) {
        // Aims at the middle of the visible part, because an item may be scrolled partly out of
        // view.
        game.TapAt(Inspection::VisibleRect(game.Until("Content/" + name))->Centre());
    }
};

TEST_F(Progression, ARankUpPlaysItsSequenceOnce) {
    WinRating(300);
    Open("RanksButton", "RankUp");
    EXPECT_EQ(game.TextOf("RankUp/From") + game.TextOf("RankUp/To"), "Rank 1Rank 3");
    // The strip stays away until the sequence is over.
    EXPECT_FALSE(game.Find("Strip"));
    game.Until("RankUp/Cards");
    EXPECT_EQ(game.TextOf("RankUp/Name"), "CORPORAL");
    // What the two new ranks paid, shown and then flown into the top bar.
    const RankGrant grant = Player().RankUpGrant;
    EXPECT_GT(grant.coins, 0);
    EXPECT_EQ(game.TextOf("RankUp/Grant/Coins/Amount"), fmt::format("+{}", grant.coins));
    EXPECT_EQ(game.TextOf("RankUp/Grant/SkillPoints/Amount"), fmt::format("+{}", grant.skillPoints));
    game.Until("FlyingRewards", 3);
    game.Until("Strip", 3);
    EXPECT_EQ(Strip().SelectedRank(), 3);

    Close("RanksScreen");
    Open("RanksButton", "RanksScreen");
    EXPECT_TRUE(game.Find("Strip") && !game.Find("RankUp"));
}

TEST_F(Progression, TheStripSnapsByDragAndTap) {
    Open("RanksButton", "RanksScreen");
    // A gesture with equal ends is a tap, any other a drag.
    struct Gesture {
        float from, to;
        int rank;
    };
    // The order matters, as each gesture starts from the rank where the last one left the strip. A
    // drag of 80 to the left goes from 2 to 3, and one of 1160 goes from 3 to 5. The last two show
    // that the strip stays at 0.
    for (const Gesture gesture : {Gesture{900, 900, 2},
                                  {900, 820, 3},
                                  {1260, 100, 5},
                                  {300, 380, 4},
                                  {640, 640, 3},
                                  {20, 1270, 1},
                                  {300, 300, 0},
                                  {300, 300, 0},
                                  {300, 500, 0}}) {
        const Vec2 from{gesture.from, 610};
        gesture.from == gesture.to ? game.TapAt(from) : game.Drag(from, {gesture.to, 610}, 0.3);
        game.Wait(0.7);
        ASSERT_EQ(Strip().SelectedRank(), gesture.rank) << gesture.from << " to " << gesture.to;
        // The position runs in twelfths: rank 3 stands at 0.25.
        EXPECT_NEAR(Strip().ScrollPosition(), gesture.rank / 12.0, 0.001);
        EXPECT_TRUE(game.Find(fmt::format("Rank{}/Titles", gesture.rank)));
    }
}

TEST_F(Progression, ATankOfTheSelectedRankOpensItsDetailsWithoutScrolling) {
    RiseQuietly(100);
    Open("RanksButton", "RanksScreen");
    Touch("Rank2/SmallTankCard");
    game.Until("InfoUpgradeScreen");
    // Time for a scroll to show, had the touch started one.
    game.Wait(0.5);
    EXPECT_EQ(Strip().SelectedRank(), 2);
}

TEST_F(Progression, ARewardIsClaimedOnceFromEitherScreenAndAcrossARestart) {
    RiseQuietly(230);
    const int coins = Player().Coins();
    const int points = Player().SkillPoints();
    Open("RanksButton", "RanksScreen");
    // The cards stand on both roads, at the rank's very threshold.
    for (const char* reward : {"Trophy1", "Trophy6", "Trophy1", "Trophy3", "Trophy4", "Trophy7"}) Touch(reward);
    game.Wait(3.5);
    EXPECT_EQ(Strip().SelectedRank(), 2);
    Close("RanksScreen");
    EXPECT_EQ(game.TextOf("TopPanel/Coins/Amount"), std::to_string(coins + 850));
    EXPECT_EQ(game.TextOf("TopPanel/SkillPoints/Amount"), std::to_string(points + 4));
    EXPECT_EQ(UserDBManager::userInventory().GetItemCount(136), 0);
    // Counted after the claim, so that a second payment on the other screen would show.
    const int cards = UserDBManager::userInventory().GetItemCount(135);

    Restart();
    const int gems = Player().Gems();
    EXPECT_TRUE(game.Find("TrophyDot") && game.Find("AvailableReward"));
    Open("LevelsButton", "LevelsScreen");
    // All but Trophy5 were claimed before the restart, and Trophy5 is touched twice, so 20 gems
    // are the whole gain.
    for (const char* reward : {"Trophy1", "Trophy3", "Trophy5", "Trophy5", "Trophy6"}) Touch(reward);
    EXPECT_EQ(Player().Coins(), coins + 850);
    EXPECT_EQ(Player().Gems(), gems + 20);
    EXPECT_EQ(UserDBManager::userInventory().GetItemCount(135), cards);

    // The chest comes last, since it takes the player away from the screen. With it the road is
    // empty and the dots go out.
    Touch("Trophy2");
    SitThroughChest();
    EXPECT_FALSE(game.Find("TrophyDot") || game.Find("LevelsTab/Dot"));
    EXPECT_EQ(game.TextOf("NextLevel"), "Lv. 3");
}

TEST_F(Progression, AChestOnTheRoadClosesTheRanksScreenAndRestartsTheFreeChestsWait) {
    RiseQuietly(80);
    Open("RanksButton", "RanksScreen");
    Touch("Trophy2");
    EXPECT_FALSE(game.Find("RanksScreen"));
    EXPECT_NE(Profile().shopFreeChestOpenDate.ticks, 0);
    SitThroughChest();
    game.Until("BattleButton");
}

TEST_F(Progression, ATouchOnADialogClaimsNothingBeneathIt) {
    RiseQuietly(40);
    Open("LevelsTab", "LevelsScreen");
    Open("ProfileButton", "ProfileDialog");
    // The touch lands where the reward stands, but the dialog lies above it, so the reward must
    // remain to be claimed.
    Touch("Trophy1");
    EXPECT_TRUE(UserDBManager::userRaitingReward().CanGetAnyReward());
}

TEST_F(Progression, TheLevelWidgetShowsAGainWithinAndBeyondTheLevel) {
    LevelItem& widget = *Scenes::Find<LevelItem>();
    const auto fill = [&](const char* bar) { return widget.Self().Find(bar)->Require<Image>().fillAmount; };
    struct Case {
        int rise, gain;
        const char *level, *text;
        float bar, additional;
    };
    // The rises add up, from a rating of 100. The first case stands at 120 and gains 30: 150 of
    // 200, where level 1 starts at 100, so the bars show 0.2 and 0.5. In the second, 120 more
    // makes 240, and 40 of the 160 points from 200 to 360 is 0.25. The main bar is empty there, as
    // the present rating lies below level 2. At 6020 the last level is full, and a further gain
    // changes nothing.
    for (const Case c : {Case{20, 30, "1", "150 / 200", 0.2f, 0.5f},
                         {0, 120, "2", "240 / 360", 0, 0.25f},
                         {5800, 100, "12", "6020", 0, 1},
                         {100, 50, "12", "6020", 1, 0}}) {
        RiseQuietly(c.rise);
        widget.SetAdditionalExp(c.gain);
        EXPECT_EQ(game.TextOf("LevelsButton/Level"), c.level);
        EXPECT_EQ(game.TextOf("LevelsButton/Exp"), c.text);
        EXPECT_FLOAT_EQ(fill("ExpFill"), c.bar) << c.text;
        EXPECT_FLOAT_EQ(fill("ExpBar/Fill"), c.additional) << c.text;
    }
}

}  // namespace
}  // namespace Quorval
