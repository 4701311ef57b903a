/*
 * Starts a battle against idle bots, opens the debug panel in it and checks that two pairs of
 * buttons hide and bring back the battle's fire button. Then it presses the cheat given as the
 * parameter until the result screen comes.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/devtools/DebugPanel.h"
#include "tests/driver/Battle.h"

namespace Quorval {
namespace {

using Cheats = testing::TestWithParam<std::string>;

TEST_P(Cheats, ThePanelHidesTheScreensAndEndsABattle) {
    Driver game{{.runtime = {.debug = true, .seed = 1}, .returningPlayer = true}};
    Battle::Enter(game, Battle::Arena::Canyon, Battle::Bots::Idle);
    game.Until("FireButton");
    game.PressKey(Key::V);
    const auto click = [&](const std::string& label) {
        game.Wait(0.2);
        game.TapAt(Scenes::Find<DebugPanel>()->PlaceOf(label).value());
        game.Wait(0.2);
    };

    for (const auto& [off, on] : {std::pair{"TurnOffUI", "TurnOnUI"}, {"HideUI", "ShowUI"}}) {
        click(off);
        EXPECT_FALSE(game.Find("FireButton")) << off;
        click(on);
        EXPECT_TRUE(game.Find("FireButton")) << on;
    }
    // Each press takes a share of the full hit points, less what armour stops.
    for (int press = 0; press < 3; ++press) click(GetParam());
    game.Until("ResultScreen");
}

// Each parameter is both the label that gets pressed and the suffix of the test's name, so it must
// be free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, Cheats, testing::Values("KillEnemyTank", "KillPlayerTank"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Quorval
