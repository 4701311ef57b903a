#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/framework/alerts/AlertDialog.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/settings/Settings.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tutorial/ITutorialService.h"
#include "tests/driver/Driver.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

void WaitForLobby(Driver& game) {
    game.WaitFor([] { return Scenes::Current() == 1 && !Scenes::FindObject("LoadingLogo"); }, 60, "the lobby");
}

TEST(StartUp, TheBarFollowsTheWorkAndEndsInTheLobby) {
    Driver game{{.returningPlayer = true}};
    const Ref<Image> bar = game.Until("LoadingLogo/Fill").Require<Image>();
    EXPECT_FALSE(game.TextOf("Tip").empty() || game.TextOf("Tip").starts_with("ids_"));

    float shown = 0;
    game.WaitFor(
        [&] {
            if (!bar) return true;
            EXPECT_GE(bar->fillAmount, shown);
            shown = bar->fillAmount;
            EXPECT_TRUE(shown <= 0.4f || UserDBManager::WasInited());
            return false;
        },
        20, "the logo to go");

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Scenes::Current(), 1);
    EXPECT_TRUE(App::Get<IBackendService>().IsLoggedIn());
    EXPECT_FALSE(Scenes::FindObject("GameLoader"));
}

TEST(StartUp, TheStartSceneLeavesNoSettingsAtTheirDefaults) {
    Driver game;
    game.Until("LoadingLogo");
    const Json holder = Resources::ReadJson("Scenes/0-Start", ".scene.json").value()["children"].Items().front();
    EXPECT_EQ(holder["Settings"].Members().size(), App::getSettings().ActiveSettings().size());
}

TEST(StartUp, ANewPlayerIsHandedToTheTutorial) {
    Driver game;
    game.Until("LoadingLogo");
    game.WaitFor([] { return App::Get<ITutorialService>().IsTutorialRun; }, 20, "the tutorial");
    EXPECT_EQ(Scenes::Current(), 0);
}

TEST(StartUp, ATutorialThatGetsNoRoomServiceSaysSoAndKeepsWaiting) {
    Driver game;
    game.Until("LoadingLogo");
    game.WaitFor([] { return App::Get<ITutorialService>().IsTutorialRun; }, 20, "the tutorial");
    App::Get<IZandorMultiplayerService>().Disconnect();
    game.Until("Alert/OkButton", 40);
    App::Get<IZandorMultiplayerService>().SwitchToOffline();
    game.UntilGone("Alert", 3);
    game.UntilGone("LoadingLogo", 3);
}

TEST(StartUp, WithTheServerDownOneAlertShowsUntilItIsBack) {
    const Files::TemporaryFolder serverData;
    const std::string port = std::to_string(ServerProcess(serverData.Path()).Port());
    Driver game{{.runtime = {.server = "127.0.0.1:" + port}, .returningPlayer = true}};
    game.Until("Alert/OkButton", 30);
    EXPECT_EQ(game.TextOf("Alert/Title"), "CONNECTION LOST");
    game.Wait(3);
    EXPECT_EQ(Scenes::FindAll<AlertDialog>().size(), 1u);

    const ServerProcess server(serverData.Path(), {"--port", port});
    WaitForLobby(game);
    EXPECT_FALSE(Scenes::FindObject("Alert_id:0"));
}

TEST(StartUp, AnUnlistedVersionLeadsOnlyToTheStore) {
    const Files::TemporaryFolder serverData;
    Files::WriteAtomically(serverData.Path() / "backend.json", R"({"titleData": {"AppVersions": "98.0.0;99.0.0"}})");
    const ServerProcess server(serverData.Path());
    Driver game{{.runtime = {.server = server.Address()}, .returningPlayer = true}};
    std::string opened;
    Use<Desktop>().launch = [&](const Desktop::Command& command) { return opened = command.back(), true; };

    game.Until("Alert/OkButton", 30);
    game.Tap("OkButton");
    EXPECT_EQ(opened, ApplicationSettings::Instance().storePageUrl);
    EXPECT_TRUE(Runtime::IsQuitting());
    EXPECT_EQ(Scenes::Current(), 0);
}

TEST(StartUp, ADamagedSaveIsReportedAndLeftAsItIs) {
    const Files::TemporaryFolder data;
    const std::string damaged(4096, 'x');
    Files::WriteAtomically(data.Path() / "user.db", damaged);
    Driver game{{.runtime = {.dataFolder = data.Path()}}};

    game.Until("Alert/OkButton");
    game.Tap("OkButton");
    EXPECT_TRUE(Runtime::IsQuitting());
    EXPECT_EQ(Files::Read(data.Path() / "user.db"), damaged);
}

}  // namespace
}  // namespace Quorval
