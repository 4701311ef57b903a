#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "tests/driver/Driver.h"

namespace Quorval {
namespace {

/// Opens each layout in the views folder over the lobby, without data, and closes it again.
TEST(EveryView, OpensAndCloses) {
    Driver game{{.returningPlayer = true}};
    game.Until("LoadingLogo");
    game.UntilGone("LoadingLogo");
    IDialogsService& dialogs = App::Get<IDialogsService>();

    const std::vector<std::string> layouts = Resources::List("UI/Views", ".json");
    // These keep their numbers, but nothing opens them.
    using enum ViewName;
    const std::array withoutLayout{MasteryScreen, LevelUpScreen, WhatsNextScreen, TrophyItemGetScreen};
    EXPECT_EQ(layouts.size(), ViewCount - withoutLayout.size());
    for (const std::string& path : layouts) {
        SCOPED_TRACE(path);
        const auto name = EnumFromName<ViewName>(path.substr(path.rfind('/') + 1));
        ASSERT_TRUE(name) << "no view has this name";
        EXPECT_EQ(std::ranges::count(withoutLayout, *name), 0);

        const Ref<IDialogController> view = dialogs.createDialog(*name, DialogCreationOptions::None);
        const std::string shroud = "Shroud_" + view->As<BaseDialogController>()->Self().Name();
        game.Wait(0.5);
        if (view) view->close(false);
        game.WaitFor([&] { return !view && !Scenes::FindObject(shroud); }, 5, "the view to close");
    }
}

}  // namespace
}  // namespace Quorval
