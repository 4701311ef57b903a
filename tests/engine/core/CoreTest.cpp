#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Preferences.h"
#include "engine/core/ShownText.h"
#include "engine/core/Sqlite.h"
#include "engine/core/Utf8.h"

namespace Engine {
namespace {

TEST(Format, FillsPlaceholdersAndSurvivesBadOnes) {
    const std::pair<std::string, std::string> cases[] = {
        {Format("{0:D2}:{1:00}", 7, 123), "07:123"},
        {Format("{1} {0}", "b", std::string{"a"}), "a b"},
        {Format("{0:F1} {0:0.##} {1:0.#}", 2.26f, 3.0), "2.3 2.26 3"},
        {Format("{0:N0} {1:D3} {2:F0}", 1234567, -5, -0.2), "1,234,567 -005 0"},
        {Format("{0}", 0.1f * 3), "0.3"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{3} {x} {0:Q} {", 1), "{3} {x} 1 {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Math, HeadingsAndEulerAnglesAgree) {
    EXPECT_LT(glm::distance(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT((FromEuler(30, 0, 0) * Axis::Forward).y, 0);
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{350, 5, 270}, Vec3{90, 40, 0}}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_LT(glm::distance(ToEuler(rotation), angles), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.01f);
    }
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(DateTime, CountsFromYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    const DateTime leap = DateTime::From(2024, 2, 29, 23, 59, 30).AddSeconds(31);
    EXPECT_EQ(leap.ToString(), "2024-03-01 00:00:01");
    EXPECT_EQ(leap.DayOfYear(), 61);
}

TEST(Utf8, WorksOnWholeCharacters) {
    EXPECT_EQ(Utf8::ToUpper("танк çü ไทย"), "ТАНК ÇÜ ไทย");
    EXPECT_EQ(Utf8::Truncate("жук🙂!", 4), "жук🙂");
    for (const char* bad : {"\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(Utf8::IsValid(bad));
}

TEST(ShownText, NamesMayBeInAnyScriptButHoldNothingThatBreaksHidesOrTurnsText) {
    for (const std::string_view name : {"", "Ada Lovelace", "Jürgen", "Дмитрий", "สมชาย", "Çağrı", "João", "Ñandú"})
        EXPECT_TRUE(ShownText::IsFitName(name)) << name;
    const std::string_view unfit[] = {
        "two\nlines",
        std::string_view("a\0b", 3),
        "tab\t",
        "\xFF",
        "\xC0\xAF",         // overlong
        "\xED\xA0\x80",     // a surrogate
        "Ann\xC2\x85",      // next line
        "nnA\xE2\x80\xAE",  // right-to-left override
        "A\xE2\x80\x8Bnn",  // zero-width space
        "\xEF\xBB\xBF"
        "Ann",           // byte order mark
        "\xE3\x85\xA4",  // a filler that shows nothing
        "\xEE\x80\x80",  // private use
    };
    for (const std::string_view name : unfit) EXPECT_FALSE(ShownText::IsFitName(name)) << name;

    EXPECT_EQ(ShownText::Escaped("Peer 1 is 'สมชาย'"), "Peer 1 is 'สมชาย'");
    EXPECT_EQ(ShownText::Escaped("a\nb\xFF\xE2\x80\xAE"
                                 "c"),
              "a\\nb\\xFF\\u{202E}c");
}

TEST(Json, RefusesBottomlessNesting) {
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), ContentError);
}

TEST(Preferences, SurviveARestartAndDamageIsSetAside) {
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.json";
    Preferences written{file};
    written.SetInt("count", 3);
    written.SetFloat("volume", 1);
    written.SetString("name", "Ёж");
    written.Save();

    const Preferences read{file};
    EXPECT_EQ(read.GetInt("count"), 3);
    EXPECT_EQ(read.GetFloat("volume"), 1);
    EXPECT_EQ(read.GetString("name"), "Ёж");

    Files::WriteAtomically(file, "{\"count\": 3, ");
    EXPECT_EQ(Preferences{file}.GetInt("count", 9), 9);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"count\": 3, ");
}

TEST(Preferences, AFailedWriteIsReportedOnceAndMadeAgainUntilItGetsThrough) {
    const Files::TemporaryFolder folder;
    // A file where the folder should be refuses every write, as a full disk would.
    const auto blocked = folder.Path() / "config";
    Files::WriteAtomically(blocked, "");
    Preferences preferences{blocked / "preferences.json"};
    int failures = 0;
    preferences.onFailure = [&] { ++failures; };

    preferences.SetInt("count", 3);
    preferences.Save();
    preferences.SetInt("count", 4);
    preferences.Save();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(preferences.GetInt("count"), 4);

    std::filesystem::remove(blocked);
    Files::CreateFolder(blocked);
    preferences.Save();
    EXPECT_EQ(Preferences{blocked / "preferences.json"}.GetInt("count"), 4);
}

std::filesystem::perms ModeOf(const std::filesystem::path& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

// They used to be made readable by every user of the machine.
TEST(Files, FoldersAndDatabasesAreTheUsersAlone) {
    using enum std::filesystem::perms;
    const Files::TemporaryFolder folder;
    Files::CreateFolder(folder.Path() / "share/quorval");
    EXPECT_EQ(ModeOf(folder.Path() / "share"), owner_all);
    EXPECT_EQ(ModeOf(folder.Path() / "share/quorval"), owner_all);

    const auto database = folder.Path() / "share/quorval/user.db";
    {
        Sqlite::Connection connection(database);
        connection.RunScript("PRAGMA journal_mode = WAL; CREATE TABLE t (x);");
        EXPECT_EQ(ModeOf(database.string() + "-wal"), owner_read | owner_write);
    }
    EXPECT_EQ(ModeOf(database), owner_read | owner_write);

    const auto old = folder.Path() / "old.db";
    Sqlite::Connection(old).RunScript("CREATE TABLE t (x);");
    std::filesystem::permissions(old, owner_read | owner_write | group_read | others_read);
    Sqlite::Connection reopened(old, Sqlite::OpenMode::ReadWrite);
    EXPECT_EQ(ModeOf(old), owner_read | owner_write) << "one that an earlier version left open to all";

    const auto log = folder.Path() / "quorval.log";
    Log::SetFile(log);
    Log::Info("a line");
    Log::SetFile({});
    EXPECT_EQ(ModeOf(log), owner_read | owner_write);
}

// Another user could not start the game from the build folder while its sounds were the builder's alone.
TEST(Files, WhatTheBuildMakesIsForEveryone) {
    const auto generated = Files::ProgramFolder() / "../share/quorval/generated";
    ASSERT_TRUE(std::filesystem::is_directory(generated));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(generated)) {
        files += entry.is_regular_file();
        EXPECT_NE(ModeOf(entry.path()) & std::filesystem::perms::others_read, std::filesystem::perms::none)
            << entry.path();
    }
    EXPECT_GT(files, 0);
}

TEST(FolderLock, RefusesASecondUserUntilTheFirstHasGone) {
    const Files::TemporaryFolder folder;
    {
        const Files::FolderLock first{folder.Path()};
        EXPECT_THROW(Files::FolderLock{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(Files::FolderLock{folder.Path()});

    Files::WriteAtomically(folder.Path() / "file", "");
    EXPECT_THAT([&] { Files::FolderLock{folder.Path() / "file/data"}; },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr("Cannot make the folder")));
}

TEST(Files, UserFoldersFollowAbsoluteXdgVariablesAndOtherwiseTheHomeFolder) {
    const std::array<const char*, 4> names{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};
    std::vector<std::optional<std::string>> saved;
    saved.reserve(names.size());
    for (const char* name : names) saved.push_back(std::getenv(name) ? std::optional{std::getenv(name)} : std::nullopt);

    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/mnt/saves", 1);
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(Files::UserDataFolder("quorval"), "/mnt/saves/quorval");
    EXPECT_EQ(Files::UserConfigFolder("quorval"), "/home/ann/.config/quorval") << "a relative path is ignored";
    EXPECT_EQ(Files::UserStateFolder("quorval"), "/home/ann/.local/state/quorval");

    for (std::size_t i = 0; i < names.size(); ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace Engine
