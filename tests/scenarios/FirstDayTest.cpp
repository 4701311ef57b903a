#include <gtest/gtest.h>

#include "engine/canvas/Inspection.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/tutorial/ITutorialService.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Newcomer.h"
#include "tests/driver/Spending.h"

namespace Quorval {
namespace {

using enum TutorialType;

IPlayerDataService& Player() {
    return App::Get<IPlayerDataService>();
}

void Open(Driver& game, std::string_view button, std::string_view view) {
    game.Tap(button, 5);
    game.Until(view);
    game.Wait(0.5);
}

void Close(Driver& game, const std::string& view) {
    game.Tap(view + "/Close");
    game.UntilGone(view);
}

/// From the first start to the next morning, by taps and keys. Only the enemies of the ordinary match are destroyed
/// for the player, who would need a few minutes of aiming for that.
TEST(FirstDay, ANewPlayerLearnsPlaysSpendsAndFindsItAllKeptOnTheNextStart) {
    Driver game;
    Newcomer::PlayUpTo(game, MainMenuStep7);
    EXPECT_EQ(UserDBManager::user().Current().playerName, "Rookie");

    // The tutorial's last step leads into an ordinary match, played to its result.
    Newcomer::Pass(game, MainMenuStep7);
    game.Until("SpawnDialog", 30);
    game.Tap("Point0");
    game.UntilGone("SpawnDialog");
    Battle::WaitForTanks(game, Battle::Bots::Fight);
    game.PressKey(Key::W, 1);
    game.PressKey(Key::Space);
    const int rating = Player().Rating();
    Battle::WinAndLeave(game);
    game.Until("BattleButton");
    EXPECT_GT(Player().Rating(), rating);

    // The win's chest waits in a slot.
    Open(game, "Slot0", "CasePreviewScreen");
    game.Tap("StartUnlock");
    game.Skip(UserDBManager::user().GetChestTimerInSlot(0) + 1);
    game.UntilGone("CasePreviewScreen", 2);
    const int coins = Player().Coins();
    game.Wait(0.5);
    game.Tap("Slot0");
    Newcomer::SitThroughChest(game);
    EXPECT_GT(Player().Coins(), coins);

    // The upgrade in the tutorial paid skill points, which a skill takes.
    const int points = Player().SkillPoints();
    ASSERT_GT(points, 0);
    Open(game, "MasteryTab", "SkillTreeScreen");
    game.Tap("MBTBranch/First");
    game.Tap("Learn");
    game.UntilGone("SkillInfoUpgradeScreen");
    EXPECT_LT(Player().SkillPoints(), points);

    // Cards from the daily shop.
    Open(game, "DailyTab", "DailyScreen");
    const int before = Player().Coins();
    Open(game, "CardSlot1/Buy", "TankItemPurchaseScreen");
    game.Tap("TankItemPurchaseScreen/Buy");
    game.Until("Purchased");
    Close(game, "TankItemPurchaseScreen");
    EXPECT_LT(Player().Coins(), before);

    // The trophy road's first reward.
    Open(game, "BattleTab", "BattleScreen");
    const int gained = Player().Coins();
    Open(game, "RanksButton", "RanksScreen");
    game.TapAt(Inspection::VisibleRect(game.Until("Content/Trophy1"))->Centre());
    game.Wait(3.5);
    Close(game, "RanksScreen");
    EXPECT_GT(Player().Coins(), gained);

    const Spending::Holdings holdings = Spending::Current();
    const int stage = UserDBManager::user().Current().completeTutorialStages;
    game.Restart();
    Battle::WaitForLobby(game);
    game.Until("BattleButton");
    EXPECT_EQ(Spending::Write(Spending::Current()), Spending::Write(holdings));
    EXPECT_EQ(UserDBManager::user().Current().playerName, "Rookie");
    EXPECT_EQ(UserDBManager::user().Current().completeTutorialStages, stage);
    EXPECT_FALSE(App::Get<ITutorialService>().IsTutorialRun);
    EXPECT_EQ(game.TextOf("TopPanel/Coins/Amount"), std::to_string(Player().Coins()));
}

}  // namespace
}  // namespace Quorval
