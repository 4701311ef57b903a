/*
 * Boots the whole game from a chosen starting state, such as a new player, a downed server, a full
 * disk or a damaged save, and checks where start-up ends and what the player is told. Folders,
 * files and servers are prepared before the Driver is built, because the game starts with it.
 * Where files are inspected afterwards, the Driver mostly sits in an inner block, so that the game
 * has shut down before they are read. Scene 0 is the start scene and scene 1 the lobby, so the
 * scene index tells how far a start got.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <functional>

#include "engine/canvas/Image.h"
#include "engine/core/Files.h"
#include "engine/core/Sqlite.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/framework/alerts/AlertDialog.h"
#include "game/framework/loader/LoadingLogo.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/settings/Settings.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tutorial/ITutorialService.h"
#include "tests/driver/Driver.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

// The scene index alone is not enough, since the logo can still cover a lobby that is already
// loaded.
void WaitForLobby(Driver& game) {
    game.WaitFor([] { return Scenes::Current() == 1 && !Scenes::FindObject("LoadingLogo"); }, 60, "the lobby");
}

TEST(StartUp, TheBarFollowsTheWorkAndEndsInTheLobby) {
    Driver game{{.returningPlayer = true}};
    // The references turn false once the logo is destroyed, which is how the polling below learns
    // that loading is over.
    const Ref<Image> bar = game.Until("LoadingLogo/Fill").Require<Image>();
    const Ref<QuorvalDI::LoadingLogo> logo = Scenes::FindObject("LoadingLogo")->Require<QuorvalDI::LoadingLogo>();
    EXPECT_FALSE(game.TextOf("Tip").empty() || game.TextOf("Tip").starts_with("ids_"));

    float shown = 0;
    // Starts with 0 so that back() is valid on the first poll.
    std::vector<float> targets{0};
    game.WaitFor(
        [&] {
            if (!bar) return true;
            EXPECT_GE(bar->fillAmount, shown);
            shown = bar->fillAmount;
            // The bar may pass 0.4 only once the player's database is open.
            EXPECT_TRUE(shown <= 0.4f || UserDBManager::WasInited());
            // Only changes are recorded, so polls reading 0, 0.2, 0.2, 0.6 leave 0, 0.2, 0.6. A
            // count of one for a target therefore means it was set once, however long it stayed.
            if (logo->LoadingProgress() != targets.back()) targets.push_back(logo->LoadingProgress());
            return false;
        },
        20, "the logo to go");

    // Holds the last fill seen before the logo went, so the bar must have been seen full.
    EXPECT_EQ(shown, 1);
    // The target only rises: the lobby's loading carries on from where the steps before it left it.
    EXPECT_TRUE(std::ranges::is_sorted(targets)) << fmt::format("{}", fmt::join(targets, " "));
    EXPECT_EQ(std::ranges::count(targets, 0.6f), 1);
    EXPECT_EQ(std::ranges::count(targets, 0.66f), 0);
    EXPECT_EQ(Scenes::Current(), 1);
    EXPECT_TRUE(App::Get<IBackendService>().IsLoggedIn());
    EXPECT_FALSE(Scenes::FindObject("GameLoader"));
}

TEST(StartUp, TheStartSceneLeavesNoSettingsAtTheirDefaults) {
    Driver game;
    game.Until("LoadingLogo");
    const Json holder = Resources::ReadJson("Scenes/0-Start", ".scene.json").value()["children"].Items().front();
    // The scene's first object holds one entry per settings class. A class that is active in the
    // game but has no entry there makes the counts differ.
    EXPECT_EQ(holder["Settings"].Members().size(), App::getSettings().ActiveSettings().size());
}

TEST(StartUp, ANewPlayerIsHandedToTheTutorial) {
    Driver game;
    game.Until("LoadingLogo");
    game.WaitFor([] { return App::Get<ITutorialService>().IsTutorialRun; }, 20, "the tutorial");
    // The tutorial starts from the start scene, without a detour through the lobby.
    EXPECT_EQ(Scenes::Current(), 0);
}

TEST(StartUp, ATutorialThatGetsNoRoomServiceSaysSoAndKeepsWaiting) {
    Driver game;
    game.Until("LoadingLogo");
    game.WaitFor([] { return App::Get<ITutorialService>().IsTutorialRun; }, 20, "the tutorial");
    App::Get<IZandorMultiplayerService>().Disconnect();
    game.Until("Alert/OkButton", 40);
    // Going offline supplies the room service that the tutorial is still waiting for, so both the
    // alert and the logo must go without a tap.
    App::Get<IZandorMultiplayerService>().SwitchToOffline();
    game.UntilGone("Alert", 3);
    game.UntilGone("LoadingLogo", 3);
}

TEST(StartUp, WithTheServerDownOneAlertShowsUntilItIsBack) {
    const Files::TemporaryFolder serverData;
    // This temporary server runs only until the end of the statement. It yields a port that was
    // free a moment ago and that now has nobody listening, and the real server below takes over
    // the same one.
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
    // Lists only versions other than the running one, so the game must refuse to go on.
    Files::WriteAtomically(serverData.Path() / "backend.json", R"({"titleData": {"AppVersions": "98.0.0;99.0.0"}})");
    const ServerProcess server(serverData.Path());
    Driver game{{.runtime = {.server = server.Address()}, .returningPlayer = true}};
    std::string opened;
    // Replaces the launching of programs, so no browser opens. The comma expression stores the
    // command's last argument, the address, and then returns true to report success.
    Use<Desktop>().launch = [&](const Desktop::Command& command, const auto&) { return opened = command.back(), true; };

    game.Until("Alert/OkButton", 30);
    game.Tap("OkButton");
    EXPECT_EQ(opened, ApplicationSettings::Instance().storePageUrl);
    EXPECT_TRUE(Runtime::IsQuitting());
    EXPECT_EQ(Scenes::Current(), 0);
}

TEST(StartUp, WhatThePlayerKeepsIsTheirsAlone) {
    using enum std::filesystem::perms;
    const Files::TemporaryFolder home;
    // Neither folder of this path exists yet, so the game creates both and their permissions are
    // its own doing.
    const std::filesystem::path data = home.Path() / "share/quorval";
    {
        Driver game{{.runtime = {.dataFolder = data}}};
        game.WaitFor([] { return UserDBManager::WasInited() && App::Get<IBackendService>().IsLoggedIn(); }, 30,
                     "the save and the login");
    }
    for (const auto& folder : {home.Path() / "share", data, data / "backend"}) {
        // The mask keeps the nine permission bits, so folders must be exactly 0700 and the files
        // below exactly 0600.
        EXPECT_EQ(std::filesystem::status(folder).permissions() & all, owner_all) << folder;
    }
    for (const char* file : {"user.db", "quorval.log", "device-id", "backend/backend.db"}) {
        EXPECT_EQ(std::filesystem::status(data / file).permissions() & all, owner_read | owner_write) << file;
    }
}

// It used to say that the data could not be read, which sends a player looking for damage that is not there.
TEST(StartUp, ADiskThatTakesNoMoreIsSaidToBeOne) {
    const Files::TemporaryFolder data;
    // As on a full disk, a file can be made but hardly anything written to it: the driver's few bytes of calendar fit.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write merely fails with an error, as it would on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 64 bytes. The hard limit stays, because an unprivileged process
    // could not raise it again for the restore at the end.
    const rlimit full{64, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    {
        Driver game{{.runtime = {.dataFolder = data.Path()}}};
        game.Until("Alert/OkButton", 30);
        EXPECT_EQ(game.TextOf("Alert/Title"), "LOADING FAILED");
        EXPECT_THAT(game.TextOf("Alert/Message"), testing::StartsWith("The game's data could not be written"));
        game.Tap("OkButton");
        EXPECT_TRUE(Runtime::IsQuitting());
    }
    setrlimit(RLIMIT_FSIZE, &before);
}

// It used to be told only in the log, and the player found their progress gone without a word.
TEST(StartUp, ADamagedDeviceIdIsToldAndTheGameGoesOnOnANewAccount) {
    const Files::TemporaryFolder data;
    Files::WriteAtomically(data.Path() / "device-id", "not an id");
    Driver game{{.runtime = {.dataFolder = data.Path()}}};
    game.Until("Alert/OkButton", 30);
    EXPECT_EQ(game.TextOf("Alert/Title"), "A NEW ACCOUNT");
    EXPECT_THAT(game.TextOf("Alert/Message"), testing::HasSubstr("as device-id.damaged: mended and renamed device-id"));
    game.Tap("OkButton");
    game.UntilGone("Alert/OkButton", 5);
    game.Until("MessagesLayer", 60);
    // The unreadable file is set aside with its bytes intact, so the player can still mend it and
    // rename it back.
    EXPECT_EQ(Files::Read(data.Path() / "device-id.damaged"), "not an id");
}

/// Writes a database file with `script`, then hands back its bytes.
std::string MakeDatabase(const std::filesystem::path& file, const std::string& script) {
    {
        // The inner block closes the connection before the file is read, so the bytes returned are
        // those of a finished database.
        Sqlite::Connection connection(file);
        connection.RunScript(script);
    }
    return Files::Read(file).value();
}

// One way for a save to be unusable. The name also labels the test case, and the returned bytes
// are compared with the file after the game has run.
struct DamagedSave {
    std::string_view name;
    /// Damages the save in `file` and returns what it must still hold afterwards.
    std::function<std::string(const std::filesystem::path& file)> damage;
};

const DamagedSave damagedSaves[] = {
    {"garbage",
     [](const std::filesystem::path& file) {
         Files::WriteAtomically(file, std::string(4096, 'x'));
         return std::string(4096, 'x');
     }},
    {"truncated",
     [](const std::filesystem::path& file) {
         std::string script = "BEGIN; CREATE TABLE User (id INTEGER, field TEXT, value TEXT, PRIMARY KEY (id, field));";
         for (int id = 1; id <= 400; ++id) {
             // The second placeholder pads the id with zeros to 200 characters. 400 rows make at
             // least 80,000 bytes, so the half that is kept has an intact beginning but lacks many
             // of its pages.
             script += fmt::format("INSERT INTO User VALUES ({0}, 'playerName', '{1:0>200}');", id, id);
         }
         const std::string whole = MakeDatabase(file, script + "COMMIT;");
         Files::WriteAtomically(file, whole.substr(0, whole.size() / 2));
         return whole.substr(0, whole.size() / 2);
     }},
    {"other tables",
     [](const std::filesystem::path& file) {
         return MakeDatabase(file, "CREATE TABLE User (name TEXT, score REAL); INSERT INTO User VALUES ('a', 1.5);");
     }},
    {"an unreadable value",
     [](const std::filesystem::path& file) {
         // The table is as the game expects, so this save fails only when the text is read as a
         // number.
         return MakeDatabase(file, R"(
             CREATE TABLE User (id INTEGER, field TEXT, value TEXT, PRIMARY KEY (id, field));
             INSERT INTO User VALUES (1, 'coins', 'plenty');)");
     }},
    {"no permission to read",
     [](const std::filesystem::path& file) {
         // The bytes are taken first, since the file cannot be read once its permissions are gone.
         std::string bytes = MakeDatabase(file, "CREATE TABLE Kept (id INTEGER);");
         std::filesystem::permissions(file, std::filesystem::perms::none);
         return bytes;
     }},
    {"a folder",
     [](const std::filesystem::path& file) {
         std::filesystem::create_directory(file);
         Files::WriteAtomically(file / "keep", "kept");
         // A placeholder that is not compared: for a folder, the test checks the file kept inside
         // it.
         return std::string("folder");
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {};

TEST_P(DamagedSaveTest, IsReportedAndLeftAsItIs) {
    const Files::TemporaryFolder data;
    const std::filesystem::path file = data.Path() / UserDBManager::UserDBFilename;
    const std::string before = GetParam().damage(file);
    // Permissions do not stop the superuser, so for root this save would not be unreadable at all.
    if (std::filesystem::status(file).permissions() == std::filesystem::perms::none && geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads any file";
    }
    {
        Driver game{{.runtime = {.dataFolder = data.Path()}}};
        game.Until("Alert/OkButton");
        EXPECT_EQ(game.TextOf("Alert/Title"), "LOADING FAILED");
        EXPECT_FALSE(UserDBManager::HasProfile());
        game.Tap("OkButton");
        EXPECT_TRUE(Runtime::IsQuitting());
    }
    // Makes the unreadable file readable again for the comparison. Adding the bits, rather than
    // replacing them, keeps a folder's execute bit, without which the file inside could not be
    // reached.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (std::filesystem::is_directory(file)) {
        EXPECT_EQ(Files::Read(file / "keep"), "kept");
    } else {
        // Not EXPECT_EQ, which would print every byte.
        EXPECT_TRUE(Files::Read(file) == before) << "the save has changed";
    }
}

// Test names may hold only letters, digits and underscores, so "other tables" becomes
// "other_tables".
INSTANTIATE_TEST_SUITE_P(StartUp, DamagedSaveTest, testing::ValuesIn(damagedSaves), [](const auto& info) {
    std::string name;
    for (const char letter : info.param.name) name += std::isalnum(letter) ? letter : '_';
    return name;
});

}  // namespace
}  // namespace Quorval
