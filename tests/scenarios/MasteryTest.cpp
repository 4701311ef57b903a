/*
 * Works the mastery tab by taps and checks it against the skill table, the player's balance and a
 * tank in battle. Levels that a test starts from are given as items before the tree opens, whereas
 * skill points are spent through the dialog's Learn button. Costs and bonuses are worked out from
 * the records, so that most balance changes in the tables need no change here.
 */
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/ui/hangar/mastery/SkillItem.h"
#include "game/ui/shared/SkillRules.h"
#include "tests/scenarios/HangarFixture.h"

namespace Quorval {
namespace {

struct Mastery : HangarFixture {
    // The code must be in the table, as the result is dereferenced at once.
    static const SkillTreeRecord& Skill(std::string_view code) {
        return *DBManager::skillTreeTable().GetRecordByCode(code);
    }
    void OpenTree() { Open("MasteryTab", "SkillTreeScreen"); }
};

TEST_F(Mastery, EverySkillHasItsNodeAndALockedOneListsWhatIsMissing) {
    Gifts::Item(Skill("MBT1").idItem, 2);
    OpenTree();
    std::set<const SkillTreeRecord*> skills;
    for (const SkillItem* node : game.Until("Map").GetAllBelow<SkillItem>()) {
        ASSERT_TRUE(node->SkillTreeRecord()) << node->SkillCode();
        EXPECT_EQ(node->IsCommon(), node->SkillTreeRecord()->useMinBrachValue) << node->SkillCode();
        skills.insert(node->SkillTreeRecord());
    }
    // Nodes that share a record count once in the set, so the sizes agree only if no skill lacks a
    // node.
    EXPECT_EQ(std::ssize(skills), DBManager::skillTreeTable().Count());

    game.Drag({640, 150}, {640, 640}, 0.5);
    EXPECT_FALSE(game.Find("SkillInfoUpgradeScreen"));
    game.Until("LightMBT1/Lock");
    game.Tap("LightMBT1");
    std::vector<std::string> lines;
    for (const Text* line : game.Until("Requirements").GetAllBelow<Text>()) lines.push_back(line->Shown());
    // Asserted rather than expected, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Reach rank 5");
    EXPECT_EQ(lines[1], "Light tank skill levels still needed: 6");
    EXPECT_EQ(lines[2], "Battle tank skill levels still needed: 4");
    EXPECT_FALSE(game.Find("Learn"));
}

TEST_F(Mastery, ADoubleClickLearnsOneLevelWhichShowsInTheDialogAndInBattle) {
    const SkillTreeRecord& hull = Skill("MBT1");
    OpenTree();
    game.Tap("MBTBranch/First");
    game.Tap("Learn");
    game.Until("Alert");
    // Without skill points the press raises an alert and the level stays at 0.
    EXPECT_EQ(LearnedLevel(hull), 0);
    EXPECT_FALSE(CanLearnAnySkill());
    Dialogs::Close(ViewName::Alert, true);

    Gifts::SkillPoints(10);
    EXPECT_TRUE(CanLearnAnySkill());
    const int coins = Player().Coins();
    DoubleClick("Learn");
    game.UntilGone("SkillInfoUpgradeScreen");
    EXPECT_EQ(LearnedLevel(hull), 1);
    // Costs are indexed by the level already held, so the step from 0 to 1 costs entry 0. A second
    // level bought by the second click would show here too.
    EXPECT_EQ(Player().Coins(), coins - hull.GetMoneyCost(0));
    EXPECT_EQ(game.TextOf("Balance/SkillPoints"), std::to_string(10 - hull.GetSkillPointCost(0)));
    EXPECT_EQ(game.TextOf("MBTBranch/First/Count"), "1 / 5");
    WaitForTopBar();

    const int hitPoints = Level("Bulwark").upgrade->hitPoints;
    Dialogs::Show(ViewName::InfoUpgradeScreen, DialogCreationOptions::None, &Tank("Bulwark"));
    game.Until("MasteryBonus");
    const int bonus = std::stoi(game.TextOf("HitPointsRow/Bonus"));
    // One level adds a fiftieth, rounded down: 1240 hit points would give 24.
    EXPECT_EQ(bonus, hitPoints / 50);
    EXPECT_FALSE(game.Find("DamageRow/Bonus"));
    EXPECT_FALSE(game.Find("Upgrade"));

    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    EXPECT_EQ(Battle::OurTank().DamageHandler().HitPoints(), hitPoints + bonus);
}

TEST_F(Mastery, TheCrestFollowsItsBranchAndNeitherItNorAFinishedSkillIsSold) {
    Gifts::SkillPoints(100);
    Gifts::Item(Skill("MBT1").idItem, Skill("MBT1").maxSkillLevel);
    for (const char* code : {"MBT3", "MBT4", "MBT5"}) Gifts::Item(Skill(code).idItem, 1);
    OpenTree();
    game.Tap("MBTBranch/Second");
    game.Tap("Learn");
    game.Until("CommonBurst/BurstRays");
    EXPECT_EQ(game.TextOf("MBTBranch/Crest/Count"), "1");

    for (const auto& [node, code] : {std::pair{"MBTBranch/Crest", "MBT0"}, std::pair{"MBTBranch/First", "MBT1"}}) {
        game.Tap(node);
        game.Until("Learned");
        EXPECT_FALSE(game.Find("Learn")) << node;
        // Asks the rule directly as well, so a missing button alone does not pass.
        EXPECT_FALSE(LearnNextLevel(Skill(code))) << node;
        Close("SkillInfoUpgradeScreen");
    }
}

}  // namespace
}  // namespace Quorval
