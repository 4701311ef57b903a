#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Newcomer.h"

namespace Quorval {

/// A returning player who has just arrived on the battle tab.
struct LobbyFixture : testing::Test {
    explicit LobbyFixture(RuntimeOptions options = {.seed = 1}) : game({std::move(options), true}) { Arrive(); }

    static UserRecord& Profile() { return UserDBManager::user().Current(); }
    static IPlayerDataService& Player() { return App::Get<IPlayerDataService>(); }

    void Arrive() {
        Battle::WaitForLobby(game);
        game.Until("BattleButton");
    }

    void Restart() {
        game.Restart();
        Arrive();
    }

    /// Taps, and waits until the view that this opens has come to rest.
    void Open(std::string_view button, std::string_view view) {
        game.Tap(button);
        game.Until(view);
        game.Wait(0.5);
    }

    void Close(const std::string& view) {
        game.Tap(view + "/Close");
        game.UntilGone(view);
    }

    void SitThroughChest() { Newcomer::SitThroughChest(game); }

    Driver game;
};

}  // namespace Quorval
