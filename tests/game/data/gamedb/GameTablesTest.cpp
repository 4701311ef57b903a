/*
 * Exercises the game's data tables as the game loads them, together with the power and skill
 * arithmetic built on them. The fixture tests run against a started game and change its profile
 * through inventory() and profile(), then read the outcome back through the tables or queries().
 * The load test instead stops the game and starts it over broken content. The tests at the end
 * need no running game: they fill records by hand and compare with worked-out numbers.
 */
#include "tests/game/data/gamedb/GameTablesTest.h"

#include "game/data/gamedb/TankPower.h"

namespace Quorval {
namespace {

TEST_F(GameTablesTest, ALoadThatFailsIsReportedAndCanBeTriedAgain) {
    // Each row lays one bad file over the shipped content and names a piece of text the error must
    // contain. The version is trimmed before use, so " 12\n" asks for game_12.db and a blank one
    // counts as empty. A misspelt field name is refused by name instead of being ignored.
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {"db_ver", " \n", "game db version is empty"},
        {"db_ver", " 12\n", "not found game db: game_12.db"},
        {"game_1.db", std::string(2000, 'x'), "not a database"},
        {"Settings/DB/Chests/Test.asset.json", R"({"records": [{"id": 900, "wieght": 1}]})", "wieght"},
    };
    for (const auto& [file, text, complaint] : faults) {
        Stop();
        // The overlay has to be written before the runtime is made, because this call also fills
        // contentFolders, which the options below take.
        Overlay(file, text);
        runtime.emplace(RuntimeOptions{.dataFolder = folder.Path(), .contentFolders = contentFolders});
        StartGame(App::Startup::ServicesOnly);
        StepUntil(App::IsRunning);
        DBManager::Init(*App::Instance);
        StepUntil([] { return DBManager::LoadError().has_value(); });
        EXPECT_NE(DBManager::LoadError()->find(complaint), std::string::npos) << *DBManager::LoadError();
        EXPECT_FALSE(DBManager::WasInited() || UserDBManager::HasProfile());

        // With the faulty file gone, the same running app must be able to load again. A second
        // Init has to clear the earlier failure without a restart.
        std::filesystem::remove(overlay.Path() / file);
        DBManager::Init(*App::Instance);
        StepUntil(UserDBManager::WasInited);
        EXPECT_EQ(DBManager::loadingProgress(), 1);
    }
}

TEST_F(GameTablesTest, TheCurrentLevelIsTheTopOfTheUnbrokenRun) {
    const auto levels = [] {
        // Stands for a missing record as -1, so that four lookups can be compared in one go.
        const auto number = [](const TankUpgradeRecord* level) { return level ? level->upgradeLevel : -1; };
        return std::array{number(upgrades().GetPrevTankUpgradeRecord(LockedTankId)),
                          number(upgrades().GetCurrentTankUpgradeRecord(LockedTankId)),
                          number(upgrades().GetNextTankUpgradeRecord(LockedTankId)),
                          number(upgrades().GetUpgradeToBuy(LockedTankId))};
    };
    EXPECT_EQ(levels(), (std::array{-1, 0, 1, 0}));
    // Level 3 is owned but level 2 is not, so the run 0, 1 ends at 1 and level 3 does not count.
    // Level 2 is both the next level and the one to buy.
    Own(LockedTankId, {0, 1, 3});
    EXPECT_EQ(levels(), (std::array{0, 1, 2, 2}));
    // Adding level 2 closes the gap and the run now reaches 9, the last level. Nothing follows it
    // and nothing is left to buy, hence the two -1 values.
    Own(LockedTankId, {2, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(levels(), (std::array{8, 9, -1, -1}));

    // The last argument asks for clamping to the levels the tank has: 50 becomes 9 and -3 becomes
    // 0. Without it a level out of range gives null, and an unknown tank gives null even with it.
    EXPECT_FALSE(upgrades().GetTankUpgradeRecordByTankAndLevel(LockedTankId, 50, false));
    EXPECT_EQ(upgrades().GetTankUpgradeRecordByTankAndLevel(LockedTankId, 50, true)->upgradeLevel, 9);
    EXPECT_EQ(upgrades().GetTankUpgradeRecordByTankAndLevel(LockedTankId, -3, true)->upgradeLevel, 0);
    EXPECT_FALSE(upgrades().GetTankUpgradeRecordByTankAndLevel(999, 0, true));
}

TEST_F(GameTablesTest, CardsUnlockATankAndThenFlagItsUpgrade) {
    const auto add = [](int count) {
        return queries().AddItemToInventoryAndCheckIsNew(LockedTank().idItem, count, IncomeItemReasons::Cheat);
    };
    // One card short of the price of level 0 leaves the tank locked; the single card after it
    // completes the price and is reported as new.
    EXPECT_FALSE(add(LevelItem(LockedTank(), 0).cardCost - 1));
    EXPECT_TRUE(add(1));
    EXPECT_FALSE(upgrades().CanUpgradeAnyTank());
    // The cards for level 1 turn on the upgrade flag but do not count as new, since the tank is
    // already unlocked.
    EXPECT_FALSE(add(LevelItem(LockedTank(), 1).cardCost));
    EXPECT_TRUE(upgrades().CanUpgradeAnyTank());
}

TEST_F(GameTablesTest, RanksAndArenasFollowTheirThresholds) {
    const int second = ranks().GetRecordById(2)->raiting;
    // A threshold belongs to the rank it opens: one point below it is still rank 1, the exact
    // value is rank 2. A negative rating falls to rank 0 and a huge one stays at the top rank.
    for (const auto& [raiting, rank] : {std::pair{-5, 0}, {second - 1, 1}, {second, 2}, {1'000'000, TopRank().id}}) {
        EXPECT_EQ(ranks().GetRecordByRaiting(raiting)->id, rank);
    }
    const GameArenaPlayerRankTable& links = DBManager::gameArenaPlayerRankTable();
    std::vector<const GameArenaRecord*> opened;
    for (const PlayerRankRecord& rank : ranks().Records()) {
        // Collects rank by rank what each rank opens by itself. After each step the collection
        // must equal, in whatever order, what the table lists as open up to that rank, and at the
        // end its size must match the arena table.
        std::ranges::copy(links.GetExclusiveGameArenasForPlayerRank(rank.id), std::back_inserter(opened));
        EXPECT_TRUE(std::ranges::is_permutation(opened, links.GetAllGameArenasByPlayerRank(rank.id))) << rank.id;
    }
    EXPECT_EQ(std::ssize(opened), DBManager::gameArenaTable().Count());

    profile().playerLevel = 50;
    // Compares addresses, so the setting must be the last entry itself and not merely one with
    // equal values.
    EXPECT_EQ(&settings().CurrentBotRanktSetting(), &settings().botRankSettings.back());
    EXPECT_EQ(&settings().CurrentBotDifficultSetting(), &settings().botDifficultSettings.back());
}

TEST_F(GameTablesTest, SkillsCostMoreEachLevelAndRaiseThePower) {
    const SkillTreeRecord& tree = *DBManager::skillTreeTable().GetRecordByCode("MBT5");
    // Pins the table values on which the next two numbers rest. The cost grows by the factor per
    // level: 3 * 1.5 = 4.5 is rounded to 4, and 3 * 1.5 * 1.5 = 6.75 to 7.
    ASSERT_EQ(std::pair(Item(tree.idItem).cardCost, tree.skillCostProgress), std::pair(3, 1.5f));
    EXPECT_EQ(tree.GetSkillPointCost(1), 4) << "4.5 goes to the even neighbour";
    EXPECT_EQ(tree.GetSkillPointCost(2), 7);

    const TankUpgradeRecord& level = *upgrades().GetCurrentTankUpgradeRecord(StartTank().id);
    // Asks anew at each call, so it sees the skills added in between. Light1 must leave the start
    // tank's power alone, while MBT1 must raise it.
    const auto fromSkills = [&] {
        return queries().GetTankPowerForSkills(level, *queries().GetWeaponRecordByUpgradeId(level.id), StartTank());
    };
    inventory().AddItem(DBManager::skillTreeTable().GetRecordByCode("Light1")->idItem, 5, IncomeItemReasons::Cheat);
    EXPECT_EQ(fromSkills(), 0);
    inventory().AddItem(DBManager::skillTreeTable().GetRecordByCode("MBT1")->idItem, 5, IncomeItemReasons::Cheat);
    EXPECT_GT(fromSkills(), 0);
}

TEST(TankPower, CountsTheWholeMagazineAndOnlyDamageAgainstItsOwnClass) {
    TankUpgradeRecord level;
    level.hitPoints = 1000;
    level.towerRotationSpeed = 40;
    WeaponRecord weapon;
    weapon.damage = 90;
    weapon.maxCapacity = 3;
    weapon.reloadTime = 6;
    weapon.timeBetweenShots = 1;
    // Three shots take one reload of 6 seconds and two pauses of 1 second, so 3 * 60 / 8 = 22.5
    // shots a minute.
    EXPECT_EQ(weapon.GetRateOfFire(), 22.5f);
    EXPECT_EQ(CalcTankPower(level, weapon, TankTypes::MBT, {}), 300);
    // The flat 10 lifts the damage from 90 to 100, which takes 300 to 333. Against Light the half
    // is applied on top, (90 + 10) * 1.5 = 150, which gives 500; the rounding therefore comes
    // last, as 333 * 1.5 would fall short.
    const std::vector<SkillParam> skills{{SkillType::IncDamage, 10, 0}, {SkillType::IncDamageToLight, 0, 0.5f}};
    EXPECT_EQ(CalcTankPower(level, weapon, TankTypes::MBT, skills), 333);
    EXPECT_EQ(CalcTankPower(level, weapon, TankTypes::Light, skills), 500);

    // A gun that aims in no time: with skills the aim still takes a hundredth of a second, alone it takes none.
    weapon.maxCapacity = 1;
    weapon.reloadTime = 0.09f;
    weapon.spreadDownDuration = 0;
    // One shot of 90 takes 0.09 + 0.01 = 0.1 seconds here, or 900 damage a second; without the
    // floor it takes 0.09 seconds, or 1000. The two powers stand in the same ratio of 9 to 10.
    EXPECT_EQ(CalcTankPower(level, weapon, TankTypes::MBT, {}), 9000);
    EXPECT_EQ(CalcTankPower(level, weapon, TankTypes::MBT, {}, AimTimeFloor::None), 10000);
}

TEST(Skill, ValuesAreRoundedAndShown) {
    SkillRecord skill;
    skill.startValue = 10;
    skill.stepValue = 1.1f;
    skill.idSkillProgressType = SkillProgressTypes::Multiply;
    // Level 0 means not learned and gives nothing, whatever the start value. Level 1 gives the
    // start value, so level 3 multiplies twice: 10 * 1.1 * 1.1 = 12.1.
    EXPECT_EQ(skill.GetValue(0), 0);
    EXPECT_EQ(skill.GetStringValue(3), "+12.1");

    skill.startValue = 0.125f;
    skill.stepValue = 0.01f;
    skill.idSkillProgressType = SkillProgressTypes::Additive;
    skill.skillShowType = SkillShowTypes::Percent;
    // Level 1 is 12.5 percent and level 2 is 13.5 percent. Both halves go to the even neighbour,
    // 12 and 14.
    EXPECT_EQ(skill.GetStringValue(1), "+12%");
    EXPECT_EQ(skill.GetStringValue(2), "+14%");
}

TEST(Skill, EffectsTravelAndMalformedOnesDoNothing) {
    using enum SkillType;
    const Net::Value wire =
        SkillParam::ConvertToObjects({{IncDamage, 5, 0}, {IncDamage, 2, 0.25f}, {IncArmor, 0, 0.5f}});
    // Entries of the same type are summed: 5 + 2 = 7 for the flat part and 1 + 0 + 0.25 = 1.25 for
    // the factor. Other types are left out, and a type that is absent gives the neutral effect.
    EXPECT_EQ(SkillParam::CalcValue(wire, IncDamage), (SkillEffect{7, 1.25f}));
    EXPECT_EQ(SkillParam::CalcValue(wire, IncHitPoints), SkillEffect{});

    // In turn: no value, no list, an incomplete triple, integers where floats belong, an unknown
    // type 99 after a complete triple, not a number, a share of -1 that would bring the factor
    // down to 0, and a sum of 6e38 that a float cannot hold. One bad entry voids the whole list.
    const Net::Value malformed[] = {
        nullptr,
        10,
        Net::Pack(10, 5.f),
        Net::Pack(10, 5, 0),
        Net::Pack(10, 5.f, 0.f, 99, 1.f, 0.f),
        Net::Pack(10, NAN, 0.f),
        Net::Pack(10, 0.f, -1.f),
        Net::Pack(10, 3e38f, 0.f, 10, 3e38f, 0.f),
    };
    for (const Net::Value& value : malformed) EXPECT_EQ(SkillParam::CalcValue(value, IncDamage), SkillEffect{});

    // The list is flat and read in pairs, so an odd count leaves a pair unfinished and the whole
    // list is refused.
    EXPECT_EQ(SkillTreeParam::ConvertToParams(Net::Pack(5, 3, 8, 1)), (std::vector<SkillTreeParam>{{5, 3}, {8, 1}}));
    EXPECT_FALSE(SkillTreeParam::ConvertToParams(Net::Pack(5, 3, 8)));
}

}  // namespace
}  // namespace Quorval
