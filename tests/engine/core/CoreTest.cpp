/*
 * Exercises the helpers the rest of the engine rests on: formatting, rotations, dates, UTF-8,
 * names fit to show, JSON, preferences, file modes, folder locks and user folders. Most tests
 * compare a table of inputs with exact results. Those that touch the disk work in a temporary
 * folder of their own, and the one that changes environment variables puts them back.
 */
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
    // Widths pad but never cut, so 123 stays whole under two digits. A negative that rounds to
    // zero loses its sign, an unknown format falls back to the plain value, and a placeholder
    // without an argument stays in the text.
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
    // A turn of 90 about the vertical takes forward to right, and a positive pitch looks down.
    EXPECT_LT(glm::distance(FromEuler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT((FromEuler(30, 0, 0) * Axis::Forward).y, 0);
    // Angles come back within 0 to 360, so 350 does not turn into -10. At a pitch of 90 heading
    // and roll turn about the same axis, and the answer must put it all into the heading.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{350, 5, 270}, Vec3{90, 40, 0}}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_LT(glm::distance(ToEuler(rotation), angles), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.01f);
    }
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(DateTime, CountsFromYearOne) {
    // A tick is 100 nanoseconds: 719,162 days of 86,400 seconds, times ten million.
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    // 31 seconds after 23:59:30 is one second into the next day, March 1 in a leap year, which is
    // day 31 + 29 + 1 = 61.
    const DateTime leap = DateTime::From(2024, 2, 29, 23, 59, 30).AddSeconds(31);
    EXPECT_EQ(leap.ToString(), "2024-03-01 00:00:01");
    EXPECT_EQ(leap.DayOfYear(), 61);
}

TEST(Utf8, WorksOnWholeCharacters) {
    EXPECT_EQ(Utf8::ToUpper("танк çü ไทย"), "ТАНК ÇÜ ไทย");
    // The limit counts characters, so the emoji takes one place of the four despite its four
    // bytes.
    EXPECT_EQ(Utf8::Truncate("жук🙂!", 4), "жук🙂");
    // In turn: an overlong form, a sequence cut short, a surrogate, and a byte that UTF-8 never
    // uses.
    for (const char* bad : {"\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(Utf8::IsValid(bad));
}

TEST(ShownText, NamesMayBeInAnyScriptButHoldNothingThatBreaksHidesOrTurnsText) {
    // The empty name counts as fit, unlike the blank ones further down, which have characters but
    // show nothing.
    for (const std::string_view name : {"", "Ada Lovelace", "Jürgen", "Дмитрий", "สมชาย", "Çağrı", "João", "Ñandú"})
        EXPECT_TRUE(ShownText::IsFitName(name)) << name;
    // Emoji as they are typed, marks as languages stack them, and spaces where the player put them.
    const std::string_view fit[] = {
        "\u2764\uFE0F",                                                            // a heart with its emoji selector
        "Ann\U0001F44D\U0001F3FD",                                                 // a skin tone
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",                              // a family, joined
        "\U0001F469\U0001F3FB\u200D\U0001F4BB",                                    // a skin tone before a joiner
        "\U0001F3F3\uFE0F\u200D\U0001F308",                                        // a selector before a joiner
        "\U0001F1EB\U0001F1F7",                                                    // a country's flag
        "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",  // a region's flag
        "1\uFE0F\u20E3#\uFE0F\u20E3",                                              // keycaps
        "Vie\u0323\u0302t",                                                        // two marks on a letter
        "\u0E17\u0E35\u0E48",  // Thai: a vowel and a tone on a consonant
        "\u845B\U000E0100",    // a variant of an ideograph
        "  Ann ",
    };
    for (const std::string_view name : fit) EXPECT_TRUE(ShownText::IsFitName(name)) << name;
    // The view with a null inside needs its length given, or it would end at the a. Several
    // entries sit just past a limit that fit stays within: five marks on a letter against two, and
    // seven tags in a flag against five, or a flag without its closing tag.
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
        // Marks with no letter under them, or stacked out of the line
        "\u0301\u0301",
        "\u0301Ann",
        "Ann \u0301",
        "a\u0301\u0302\u0303\u0304\u0305",
        "\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD\uFDFD",
        // Joiners, selectors and tags out of place, which hide what they carry
        "A\u200Dnn",
        "\U0001F642\u200D",
        "\uFE0F",
        "\u2764\uFE0F\uFE0F",
        "Ann\U000E0041",
        "\U0001F3F4\U000E0067\U000E0062",
        "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E0067\U000E0067\U000E007F",
    };
    for (const std::string_view name : unfit) EXPECT_FALSE(ShownText::IsFitName(name)) << name;
    for (const std::string_view name : {" ", "   ", "\u00A0\u202F", "\u3000\u3000", "\u2800\u2800"})
        EXPECT_FALSE(ShownText::IsFitName(name)) << "blank: " << name;

    EXPECT_EQ(ShownText::Escaped("Peer 1 is 'สมชาย'"), "Peer 1 is 'สมชาย'");
    EXPECT_EQ(ShownText::Escaped("a\nb\xFF\xE2\x80\xAE"
                                 "c"),
              "a\\nb\\xFF\\u{202E}c");
    // The mark is escaped because no letter stands before it, while the joiner stays because it
    // sits between two emoji.
    EXPECT_EQ(ShownText::Escaped("\u0301Ann\U0001F469\U0001F3FB\u200D\U0001F4BB"),
              "\\u{0301}Ann\U0001F469\U0001F3FB\u200D\U0001F4BB");
    // Once escaped, a name that was not fit is, unless it showed nothing at all.
    for (const std::string_view name : unfit) EXPECT_TRUE(ShownText::IsFitName(ShownText::Escaped(name))) << name;
}

TEST(Json, RefusesBottomlessNesting) {
    // Parsing that recursed once for each bracket would run out of stack here, so depth has to be
    // refused with an ordinary error.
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

    // A second object on the same path has only the file to go by, so this checks what Save wrote
    // and not what was in memory.
    const Preferences read{file};
    EXPECT_EQ(read.GetInt("count"), 3);
    EXPECT_EQ(read.GetFloat("volume"), 1);
    EXPECT_EQ(read.GetString("name"), "Ёж");

    // JSON cut off in the middle, as a broken write might leave it. The reader falls back to the
    // caller's default of 9 and keeps the damaged text beside the file, unchanged.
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
    // Two saves failed but only the first was reported, and the newer value is still there in
    // memory.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(preferences.GetInt("count"), 4);

    std::filesystem::remove(blocked);
    Files::CreateFolder(blocked);
    // Nothing was set since the last failure, so this save writes only if a failed one leaves the
    // changes marked as unsaved.
    preferences.Save();
    EXPECT_EQ(Preferences{blocked / "preferences.json"}.GetInt("count"), 4);
}

std::filesystem::perms ModeOf(const std::filesystem::path& path) {
    // The mask drops the set-id and sticky bits, which a folder may inherit from its parent, and
    // leaves the nine access bits.
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
}

// They used to be made readable by every user of the machine.
TEST(Files, FoldersAndDatabasesAreTheUsersAlone) {
    using enum std::filesystem::perms;
    const Files::TemporaryFolder folder;
    // One call makes two levels, and the one in between must be as private as the last.
    Files::CreateFolder(folder.Path() / "share/quorval");
    EXPECT_EQ(ModeOf(folder.Path() / "share"), owner_all);
    EXPECT_EQ(ModeOf(folder.Path() / "share/quorval"), owner_all);

    const auto database = folder.Path() / "share/quorval/user.db";
    {
        Sqlite::Connection connection(database);
        connection.RunScript("PRAGMA journal_mode = WAL; CREATE TABLE t (x);");
        // SQLite removes the -wal file when the last connection closes, so its mode has to be read
        // while this one is open.
        EXPECT_EQ(ModeOf(database.string() + "-wal"), owner_read | owner_write);
    }
    EXPECT_EQ(ModeOf(database), owner_read | owner_write);

    const auto old = folder.Path() / "old.db";
    Sqlite::Connection(old).RunScript("CREATE TABLE t (x);");
    // Widens the mode by hand once the first connection has closed; opening the database again has
    // to narrow it.
    std::filesystem::permissions(old, owner_read | owner_write | group_read | others_read);
    Sqlite::Connection reopened(old, Sqlite::OpenMode::ReadWrite);
    EXPECT_EQ(ModeOf(old), owner_read | owner_write) << "one that an earlier version left open to all";

    const auto log = folder.Path() / "quorval.log";
    Log::SetFile(log);
    Log::Info("a line");
    // The log file is set for the whole process, so it must not stay pointed into this test's
    // folder.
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
    // An empty folder would pass the loop without a single check.
    EXPECT_GT(files, 0);
}

TEST(FolderLock, RefusesASecondUserUntilTheFirstHasGone) {
    const Files::TemporaryFolder folder;
    {
        // The lock lasts as long as this object. A second one is refused even within the same
        // process, and the end of the block frees the folder.
        const Files::FolderLock first{folder.Path()};
        EXPECT_THROW(Files::FolderLock{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(Files::FolderLock{folder.Path()});

    Files::WriteAtomically(folder.Path() / "file", "");
    // A folder cannot be made below a regular file, so this fails before any locking, with a
    // different error.
    EXPECT_THAT([&] { Files::FolderLock{folder.Path() / "file/data"}; },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr("Cannot make the folder")));
}

TEST(Files, UserFoldersFollowAbsoluteXdgVariablesAndOtherwiseTheHomeFolder) {
    const std::array<const char*, 4> names{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};
    std::vector<std::optional<std::string>> saved;
    saved.reserve(names.size());
    // Copied into strings because setenv may invalidate what getenv returned. An unset variable is
    // kept apart from an empty one, so that the loop at the end can unset it again.
    for (const char* name : names) saved.push_back(std::getenv(name) ? std::optional{std::getenv(name)} : std::nullopt);

    setenv("HOME", "/home/ann", 1);
    // One variable for each case: an absolute path is followed, a relative one ignored, and a
    // missing one replaced by the default below HOME.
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
