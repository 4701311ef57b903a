#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/settings/GameSettings.h"
#include "tests/scenarios/HangarFixture.h"

namespace Quorval {

/// What the tests of the shop, its chests and its offers share.
struct ShopFixture : HangarFixture {
    static UserTable& User() { return UserDBManager::user(); }
    static auto Wealth() { return std::tuple{Player().Coins(), Player().Gems(), Player().Keys()}; }
    static int CardsOf(int idItem) {
        return TankLevel::ToCollectFor(*DBManager::tankTable().GetRecordByItemId(idItem))->CardsHeld();
    }

    void OpenDaily() { Open("DailyTab", "DailyScreen"); }

    /// Raises the button's signal twice in one frame, which no hiding or closing can come between.
    void ClickTwiceAtOnce(std::string_view name) {
        const Button& button = Showing<Button>(name);
        button.clicked.Emit();
        button.clicked.Emit();
    }

    void WatchVideo(std::string_view button) {
        game.Tap(button);
        game.Until("SkipVideoButton");
        game.UntilGone("SkipVideoButton");
        game.Wait(0.2);
    }
};

}  // namespace Quorval
