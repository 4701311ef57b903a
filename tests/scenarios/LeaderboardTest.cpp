#include <set>

#include "engine/canvas/Text.h"
#include "engine/core/Version.h"
#include "engine/render/ImageFiles.h"
#include "game/ui/lobby/leaderboard/Avatar.h"
#include "game/ui/lobby/ticker/TickerReports.h"
#include "net/backend/BackendApi.h"
#include "tests/net/backend/BackendTestPlayer.h"
#include "tests/scenarios/LobbyFixture.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

struct Leaderboard : LobbyFixture {
    /// Others join the backend that the game has in its data folder, each rated a point below the last.
    void AddRivals(int count, int topRating) {
        const std::filesystem::path folder = game.DataFolder() / "backend";
        const auto backend =
            std::make_shared<Net::BackendApi>(folder, Net::BackendSettings::Load(folder, std::string(Version())));
        for (int i = 0; i < count; ++i) {
            Net::BackendTestPlayer(std::make_unique<Net::InProcessBackendTransport>(backend))
                .Join(fmt::format("<b>Rival{}", rivals++), topRating - i);
        }
        Restart();
    }

    void Look() {
        game.Tap("LeaderboardButton");
        game.Until("OwnRow");
    }

    int rivals = 0;
};

TEST_F(Leaderboard, ShowsTheBackendsRowsThePlayersOwnAndWhoHasMoved) {
    AddRivals(3, 1000);
    Profile().maxLeaderBoardPosition = UserRecord::NoLeaderBoardPosition;
    Look();
    EXPECT_EQ(game.Until("List/Content").ChildCount(), 4);
    EXPECT_EQ(game.TextOf("List/Name"), "<b>Rival0");
    EXPECT_EQ(game.TextOf("OwnRow/Place"), "4");
    Close("LeaderboardScreen");

    AddRivals(2, 500);
    Look();
    EXPECT_EQ(game.TextOf("OwnRow/Down"), "2");
    EXPECT_EQ(Profile().maxLeaderBoardPosition, 3);

    // Tabs without a list say so, and leave the others free.
    for (const char* tab : {"LocalTab", "FriendsTab"}) {
        Open(tab, "Notice");
        EXPECT_FALSE(game.TextOf("Notice").empty() || game.Find("LeaderboardRow") || game.Find("Wheel"));
    }
    Open("GlobalTab", "OwnRow");
}

TEST_F(Leaderboard, TheTickerReportsOnOthersOnlyOnceTheBoardIsFull) {
    game.Wait(4);
    EXPECT_FALSE(game.Find("Ticker"));

    AddRivals(210, 1000);
    game.Until("TickerText");
    EXPECT_TRUE(game.TextOf("TickerText").starts_with(Text::Escape("<b>Rival"))) << game.TextOf("TickerText");
    Look();
    EXPECT_EQ(game.Until("List/Content").ChildCount(), 50);
    EXPECT_EQ(game.TextOf("OwnRow/Place"), "211");
    Close("LeaderboardScreen");

    Open("LevelsTab", "LevelsScreen");
    game.Wait(6);
    EXPECT_FALSE(game.Find("Ticker"));
}

TEST_F(Leaderboard, EveryKindOfReportFillsItsText) {
    TickerReports reports;
    ReadField(reports, (*Resources::ReadJson("UI/Lobby/Ticker", ".json"))["Ticker"]["reports"]);
    EXPECT_FALSE(reports.SetPlayers({{.playerId = "me"}}, "me"));
    EXPECT_EQ(reports.GenerateText(*reports.DrawKind()), "");

    ASSERT_TRUE(reports.SetPlayers({{.playerId = "me", .profile = {"Me"}}, {.playerId = "other"}}, "me"));
    std::set<FrequencyInfo::Kind> seen;
    for (int i = 0; i < 300; ++i) {
        const FrequencyInfo& kind = *reports.DrawKind();
        seen.insert(kind.Id);
        const std::string text = reports.GenerateText(kind);
        ASSERT_TRUE(text.find("noname") != text.npos && text.find('{') == text.npos) << kind.IdsField << ": " << text;
    }
    EXPECT_EQ(seen.size(), 9u);
}

/// Holds the server, so that it is there before the game starts.
struct WithServer {
    Files::TemporaryFolder serverData;
    std::optional<ServerProcess> server{serverData.Path()};
};

struct RemoteLeaderboard : WithServer, LobbyFixture {
    RemoteLeaderboard() : LobbyFixture({.server = server->Address()}) {}
};

TEST_F(RemoteLeaderboard, StillWorksWithTheBackendDown) {
    server.reset();
    game.Tap("LeaderboardButton");
    game.Until("LeaderboardScreen");
    game.UntilGone("LeaderboardScreen/Wheel");
    EXPECT_NE(game.TextOf("Notice"), "");
    game.Tap("LocalTab");
    EXPECT_EQ(Player().LeaderboardTab, LeaderboardTab::Local);
    game.Tap("GlobalTab");
    Close("LeaderboardScreen");
}

TEST(Avatar, IsCutWithinThePictureAndRefusedWhenItIsHugeOrBroken) {
    const Files::TemporaryFolder folder;
    for (const char* name : {"a.png", "a.jpg"}) {
        const auto encode = [&](int width, int height) {
            ImageFiles::Save(Texture(width, height, PixelFormat::Rgba), folder.Path() / name);
            return *Files::Read(folder.Path() / name);
        };
        EXPECT_EQ(DecodeAvatar(encode(300, 240))->Size(), Vec2(200));
        EXPECT_EQ(DecodeAvatar(encode(300, 50))->Size(), Vec2(50));
        EXPECT_FALSE(DecodeAvatar(encode(8, 3000)));
        const std::string whole = encode(16, 16);
        for (std::size_t length = 0; length < 24; ++length) EXPECT_FALSE(DecodeAvatar(whole.substr(0, length)));
    }
    EXPECT_FALSE(DecodeAvatar("<svg width='9' height='9'/>"));
}

}  // namespace
}  // namespace Quorval
