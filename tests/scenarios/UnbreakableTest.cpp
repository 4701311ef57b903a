/*
 * Puts the game under long or rough use and checks that nothing breaks, gets lost or piles up.
 * Random play and kills during spending report through an outcome, whose entries each become a
 * failure of their own, so one run shows all that went wrong. The check that tells whole
 * operations from partial ones is itself tested on fixed cases, because the kill test is only as
 * good as that judgement.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Monkey.h"
#include "tests/driver/Spending.h"

namespace Quorval {
namespace {

struct MonkeyAtPlay : testing::TestWithParam<std::uint64_t> {};

/// It starts in a battle, so that a short run sees that as well as the screens after it.
TEST_P(MonkeyAtPlay, MeetsNoFault) {
    // One seed drives both the engine and the monkey, so a failing run is named by its seed alone.
    Driver game{{.runtime = {.seed = GetParam()}, .returningPlayer = true}};
    Battle::Enter(game);
    const Monkey::Outcome outcome = Monkey::Play(game, GetParam(), 600);
    // Fewer actions would mean that the run stopped early, and an empty fault list would then
    // prove little.
    EXPECT_EQ(outcome.actions, 600);
    for (const std::string& fault : outcome.faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyAtPlay, testing::Values(1, 2, 3));

TEST(Kills, InTheMiddleOfSpendingLoseNothing) {
    const Files::TemporaryFolder data;
    const Spending::KillOutcome outcome = Spending::KillWhileSpending(data.Path(), 7, 10, 1);
    EXPECT_EQ(outcome.kills, 10);
    // At least 6 of the 10 kills must interrupt an operation, or the test could pass without
    // trying what it is about.
    EXPECT_GT(outcome.killsInOperation, 5) << "the kills must fall in the middle of things";
    for (const std::string& loss : outcome.losses) ADD_FAILURE() << loss;
}

TEST(Kills, AWholeOperationIsToldFromAPartOfOne) {
    const Spending::Holdings before{{"coins", 100}, {"gems", 5}, {"i131", 2}};
    using enum Spending::Kind;
    // Each case is judged against the holdings above. A purchase that takes coins from 100 to 60
    // and item i131 from 2 to 7 is whole; if only one of the two changed, it is a part.
    const struct {
        Spending::Kind kind;
        Spending::Holdings after;
        bool isWhole;
    } cases[] = {
        {Buy, {{"coins", 60}, {"gems", 5}, {"i131", 7}}, true},
        {Buy, {{"coins", 60}, {"gems", 5}, {"i131", 2}}, false},
        {Buy, {{"coins", 100}, {"gems", 5}, {"i131", 7}}, false},
        {Upgrade, {{"coins", 60}, {"gems", 5}, {"i131", 0}, {"i13100", 1}}, true},
        {Chest, {{"coins", 100}, {"gems", 1}, {"i131", 2}}, false},
        {Chest, {{"coins", 150}, {"gems", 1}, {"i131", 2}}, true},
        {Gift, {{"coins", 150}, {"gems", 5}, {"i131", 2}}, true},
        {Gift, {{"coins", 150}, {"gems", 4}, {"i131", 2}}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Spending::IsWhole(each.kind, before, each.after), each.isWhole) << Spending::Write(each.after);
    // Holdings must survive being written and read back unchanged.
    EXPECT_EQ(Spending::Read(Spending::Write(before)), before);
}

// Counts the object itself too, so one without children gives 1.
int ObjectsBelow(const Object& object) {
    int count = 1;
    for (const Object* child : object.Children()) count += ObjectsBelow(*child);
    return count;
}

TEST(Soak, BattleAfterBattleLeavesNothingBehind) {
    Driver game{{.returningPlayer = true}};
    std::vector<int> objects;
    for (const auto arena : {Battle::Arena::Canyon, Battle::Arena::Harbour, Battle::Arena::Canyon,
                             Battle::Arena::Harbour, Battle::Arena::Canyon}) {
        Battle::Enter(game, arena);
        game.Wait(3);
        Battle::WinAndLeave(game);
        game.Wait(3);
        objects.push_back(ObjectsBelow(Scenes::Top()));
    }
    // The arenas alternate, so entries 2 and 4 both follow the Canyon, and 1 and 3 the Harbour.
    // Like is compared with like, and the first battle's count is not used.
    EXPECT_EQ(objects[2], objects[4]) << "the lobby after the third and the fifth battle";
    EXPECT_EQ(objects[1], objects[3]);
}

}  // namespace
}  // namespace Quorval
