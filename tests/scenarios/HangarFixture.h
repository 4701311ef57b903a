/*
 * Gives tests short ways to look up tanks, set up what the player owns and drive the screens.
 * Setup starts from a tank's name, finds its record, then its level and item, and passes an item
 * id to Gifts. The tap helpers act on the running game and wait for widgets by name.
 */
#pragma once

#include "game/data/gamedb/DBManager.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/shared/cards/TanksListItem.h"
#include "tests/driver/Gifts.h"
#include "tests/scenarios/LobbyFixture.h"

namespace Quorval {

/// What the tests of the hangar, the arsenal and mastery share.
struct HangarFixture : LobbyFixture {
    static const TankRecord& Tank(std::string_view name) {
        // The name must equal a tankName in the table exactly, because the result is dereferenced
        // at once.
        return *DBManager::tankTable().FindFirst([&](const TankRecord& tank) { return tank.tankName == name; });
    }
    // A tank that is not owned yet has a current level too, so its price can be read before it is
    // bought.
    static TankLevel Level(std::string_view tank) { return TankLevel::Current(Tank(tank)).value(); }
    static TankLevel NextLevel(std::string_view tank) { return TankLevel::Next(Tank(tank)).value(); }
    static void GiveTank(std::string_view name) { Gifts::Item(Level(name).item->id, 1); }
    static void GiveCards(std::string_view tank, int count) { Gifts::Item(Tank(tank).idItem, count); }

    template <class T>
    T& Showing(std::string_view name) {
        return game.Until(name).Require<T>();
    }
    Vec2 CentreOf(std::string_view name) { return Showing<Widget>(name).ScreenRect().Centre(); }

    void OpenHangar() { Open("HangarTab", "HangarScreen"); }
    void OpenArsenal() { Open("ArsenalTab", "ArsenalScreen"); }

    void DoubleClick(std::string_view name) {
        game.Wait(0.5);
        // Read once, after the pause, so both taps land on the same spot even if the first one
        // moves or removes the widget.
        const Vec2 point = CentreOf(name);
        game.TapAt(point);
        game.TapAt(point);
    }

    /// Taps something that the player cannot pay for.
    void ExpectShopOpens(std::string_view button, InstantShopTab expected) {
        // Stays empty unless a dialog request names the shop, which makes the comparison below
        // fail. Declared before the subscription because the handler writes to it by reference.
        std::optional<InstantShopTab> tab;
        Subscriptions watch;
        Owner owner;
        watch.Add(NotificationType::ShowDialog, {owner, [&](const ShowDialogNotificationParams& request) {
                                                     if (request.ViewName == ViewName::InstantShopScreen)
                                                         tab = request.Data.Get<InstantShopTab>();
                                                 }});
        game.Tap(button);
        game.Until("InstantShopScreen");
        EXPECT_EQ(tab, expected);
        game.PressKey(Key::Escape);
        game.UntilGone("InstantShopScreen");
    }

    void WaitForTopBar() {
        const auto shows = [&](const std::string& counter, int balance) {
            return game.TextOf("TopPanel/" + counter + "/Amount") == std::to_string(balance);
        };
        // The counters can lag behind the saved balances, so all three are polled until they match
        // together.
        game.WaitFor(
            [&] {
                return shows("Coins", Player().Coins()) && shows("Gems", Player().Gems()) &&
                       shows("SkillPoints", Player().SkillPoints());
            },
            10, "the top bar to show what is saved");
    }
};

}  // namespace Quorval
