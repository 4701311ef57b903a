#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Widget.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/App.h"
#include "tests/scenarios/LobbyFixture.h"

namespace Quorval {
namespace {

/// The least size at which text still reads, on the canvas.
constexpr float LeastTextSize = 13.5f;

/// Every showing text whose letters, shrunk as far as it allows, still run over its box, or that shrinks below what
/// reads.
void CollectSpills(const Object& object, std::vector<std::string>& spills) {
    if (!object.IsActiveInTree()) return;
    if (const auto fit = Inspection::FitOf(object); fit && Inspection::IsShowing(object)) {
        const std::string shown = object.Name() + " \"" + Inspection::TextOf(object).value_or("") + "\"";
        const float drawn = fit->size * std::sqrt(std::abs(object.Require<Widget>().ToScreen().Determinant()));
        if (fit->spills) spills.push_back(shown);
        if (fit->size < fit->wanted && drawn < LeastTextSize)
            spills.push_back(fmt::format("{} shrinks to {:.1f}", shown, drawn));
    }
    for (const Object* child : object.Children()) CollectSpills(*child, spills);
}

struct TextFit : LobbyFixture {
    void ExpectAllFit(std::string_view where) {
        std::vector<std::string> spills;
        CollectSpills(Scenes::Top(), spills);
        for (const std::string& spill : spills) ADD_FAILURE() << where << ": " << spill;
    }
};

/// The longest translations are the ones that break a layout, so every tab and the lobby's dialogs are laid out in
/// each of them at the narrowest canvas.
TEST_F(TextFit, EveryLobbyTextFitsItsBoxInEveryLanguage) {
    const std::array tabs{"HangarTab", "ArsenalTab", "MasteryTab", "LevelsTab", "DailyTab", "ShopTab", "BattleTab"};
    using Dialog = std::pair<const char*, const char*>;
    const std::array dialogs{Dialog{"RanksButton", "RanksScreen"}, Dialog{"CrewButton", "CrewInfoScreen"},
                             Dialog{"ProfileButton", "ProfileDialog"}, Dialog{"OptionsButton", "GameOptionsDialog"}};
    for (const char* language : {"English", "Russian", "Thai"}) {
        App::Get<ILocaleService>().SetLanguage(language);
        for (const char* tab : tabs) {
            game.Tap(tab);
            game.Wait(1);
            ExpectAllFit(std::string(language) + " " + tab);
        }
        for (const auto& [button, view] : dialogs) {
            Open(button, view);
            ExpectAllFit(std::string(language) + " " + view);
            Close(view);
        }
    }
}

/// A lobby on a screen of the given shape, with its dialogs at hand.
struct DialogRoom : LobbyFixture, testing::WithParamInterface<glm::ivec2> {
    DialogRoom() : LobbyFixture({.size = GetParam(), .seed = 1}) {}
};

/// On a screen taller than the wide ones, such as 4:3, every unit takes fewer pixels; a dialog with room around it
/// grows by as much, up to a limit, so that its text keeps its size, and stays on the screen. On wide screens it keeps
/// its own.
TEST_P(DialogRoom, ADialogGrowsOnlyOnATallerScreenAndStaysOnIt) {
    const bool taller = Screen::Size().y > 720;
    using Dialog = std::pair<const char*, const char*>;
    for (const auto& [button, view] : {Dialog{"ProfileButton", "ProfileDialog"}, Dialog{"CrewButton", "CrewInfoScreen"},
                                       Dialog{"OptionsButton", "GameOptionsDialog"}}) {
        SCOPED_TRACE(view);
        Open(button, view);
        const Object& dialog = game.Until(view);
        const Rect shown = dialog.Require<Widget>().ScreenRect();
        if (taller) {
            EXPECT_GT(dialog.WorldScale().x, 1.15f);
        } else {
            EXPECT_FLOAT_EQ(dialog.WorldScale().x, 1);
        }
        EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= Screen::Size().x &&
                    shown.max.y <= Screen::Size().y);
        Close(view);
    }
}

/// The shop tabs are laid out to fill a wide screen's height. On a taller one their rows of goods grow into the spare
/// room, so that they neither float in empty bands nor need scrolling, and start at the same height in both tabs; on a
/// wide one they keep their height.
TEST_P(DialogRoom, TheShopTabsFillTheHeightOfATallerScreen) {
    const bool taller = Screen::Size().y > 720;
    struct Tab {
        const char* button;
        std::string view;
        std::vector<const char*> shelves;
    };
    std::vector<float> tops;
    for (const auto& [button, screen, shelves] :
         {Tab{"ShopTab", "ShopScreen", {"Gems", "KeysAndCoins"}}, Tab{"DailyTab", "DailyScreen", {"Deals"}}}) {
        SCOPED_TRACE(screen);
        game.Tap(button);
        game.Wait(1);
        const Rect view = game.Until(screen + "/Shelves").Require<Widget>().ScreenRect();
        for (const char* name : shelves) {
            const Widget& shelf = game.Until(screen + "/" + name).Require<Widget>();
            if (!taller) {
                EXPECT_FLOAT_EQ(shelf.Size().y, std::string_view(name) == "Deals" ? 352 : 276) << name;
            }
        }
        // What the goods leave of their view.
        const Widget& goods = *game.Until(screen + "/" + shelves.front()).Parent()->Get<Widget>();
        const float spare = view.Size().y - goods.ScreenRect().Size().y;
        EXPECT_GE(spare, 0);
        if (taller) {
            EXPECT_LT(spare, 0.25f * view.Size().y);
        }
        tops.push_back(goods.ScreenRect().max.y);
    }
    if (taller) {
        EXPECT_NEAR(tops[0], tops[1], 8) << "where the goods of the two tabs start";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogRoom, testing::Values(glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace Quorval
