#include <gtest/gtest.h>

#include "engine/canvas/Inspection.h"
#include "engine/scene/Scenes.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/core/App.h"
#include "tests/scenarios/LobbyFixture.h"

namespace Quorval {
namespace {

/// Every showing text whose letters, shrunk as far as it allows, still run over its box.
void CollectSpills(const Object& object, std::vector<std::string>& spills) {
    if (!object.IsActiveInTree()) return;
    if (const auto fit = Inspection::FitOf(object); fit && fit->spills && Inspection::IsShowing(object)) {
        spills.push_back(object.Name() + " \"" + Inspection::TextOf(object).value_or("") + "\"");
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

}  // namespace
}  // namespace Quorval
