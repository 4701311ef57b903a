/*
 * Drives the developer tools the way a user would, with posted key, mouse and touch events
 * followed by steps of the runtime. The panel edits the developer options, whose commands change
 * the player's profile, and the bug reporter gathers the captured log into JSON. Some tests skip
 * the panel and use the options directly. Restart brings up a new run, which shows what was saved
 * and makes earlier references to the tools stale.
 */
#include "game/devtools/DebugTools.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/devtools/BugReporter.h"
#include "game/devtools/DebugPanel.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

struct DebugToolsTest : ProfileTest {
    // The flag is set before Restart so that the new run starts with it, and the tools are looked
    // up afterwards because they belong to that run.
    void StartTools(bool debugOption) {
        debug = debugOption;
        Restart();
        tools = Scenes::Find<DebugTools>();
    }

    // Sends the key down and then up, with two steps after each, so one call advances the game by
    // four steps.
    void Press(Key key) {
        for (const bool down : {true, false}) {
            Use<Input>().Post(KeyEvent{key, down});
            Step();
            Step();
        }
    }

    // The pointer moves a step ahead of the button, so the press already falls on the new point.
    void TapAt(Vec2 point) {
        Use<Input>().Post(MouseMoveEvent{point});
        Step();
        Press(Key::MouseLeft);
    }

    void Click(const std::string& label) { TapAt(Scenes::Find<DebugPanel>()->PlaceOf(label).value()); }
    void Tap(const char* name) { TapAt(Inspection::TapPoint(*Scenes::Find<BugReporter>()->Self().Find(name)).value()); }

    // The name must belong to an existing entry, because the search result is dereferenced without
    // a check.
    static const DeveloperOptions::Entry& Entry(std::string_view name) {
        return *std::ranges::find(DeveloperOptions::Current().Entries(), name, &DeveloperOptions::Entry::name);
    }

    Ref<DebugTools> tools;
};

TEST_F(DebugToolsTest, AProductionBuildNeverOpensThePanel) {
    StartTools(false);
    Press(Key::V);
    EXPECT_FALSE(tools->IsPanelVisible());
}

TEST_F(DebugToolsTest, ThePanelChangesTheProfileAtOnceAndForGood) {
    StartTools(true);
    const int coins = service().Coins();
    int shown = 0;
    // Follows the coins through the binding, which shows that listeners hear of the change at
    // once, before a restart.
    service().AddPlayerDataBinding(*tools, [&](bool) { shown = service().Coins(); });
    Press(Key::V);
    const Object* panel = &Scenes::Find<DebugPanel>()->Self();
    EXPECT_EQ(Use<CanvasSystem>().HitTest({5, 5}), panel) << "presses stop at the panel";
    // Two steps up and SetCoins bring 10 more coins in all. CardCount- is there to show that the
    // count does not go below 1.
    for (const char* label : {"Coins+", "Coins+", "CardCount-", "SetCoins"}) Click(label);
    EXPECT_EQ(shown, coins + 10);
    EXPECT_EQ(*Entry("CardCount").value, 1);
    Click("Log");
    Click("System");

    Press(Key::V);
    // With the panel closed, the same point must no longer hit it.
    EXPECT_NE(Use<CanvasSystem>().HitTest({5, 5}), panel);
    Restart();
    EXPECT_EQ(service().Coins(), coins + 10);
}

TEST_F(DebugToolsTest, SpreadingTwoFingersOpensThePanelAndPinchingClosesIt) {
    StartTools(true);
    // Finger 1 stays at 0, so the x of finger 2 is the distance between them. From 100, spreading
    // to 190 is too little and 400 opens the panel. Drawing in to 340 is too little to close it,
    // and 200 closes it.
    const auto touch = [&](int finger, TouchEvent::Phase phase, float x) {
        Use<Input>().Post(TouchEvent{finger, phase, {x, 50}});
        Step();
    };
    touch(1, TouchEvent::Phase::Began, 0);
    touch(2, TouchEvent::Phase::Began, 100);
    for (const auto& [x, open] : {std::pair{190.f, false}, {400.f, true}, {340.f, true}, {200.f, false}}) {
        touch(2, TouchEvent::Phase::Moved, x);
        EXPECT_EQ(tools->IsPanelVisible(), open) << x;
    }
}

TEST_F(DebugToolsTest, SettingANumberHoldsItOnlyAtItsFloor) {
    DeveloperOptions& options = DeveloperOptions::Current();
    std::vector<std::string> changed;
    options.PropertyChanged.Connect(listener, [&](std::string_view name) { changed.emplace_back(name); });
    // Each row is the name, the value asked for and the value held. Coins stop at 0 and the card
    // numbers at 1, while 60 and 2000 pass unchanged.
    for (const auto& [name, value, held] : {std::tuple{"Rank", 60, 60},
                                            {"Rating", 0, 0},
                                            {"Coins", -5, 0},
                                            {"Keys", 2000, 2000},
                                            {"CardCount", -3, 1},
                                            {"CardItemId", 0, 1}}) {
        options.SetValue(Entry(name), value);
        EXPECT_EQ(*Entry(name).value, held) << name;
    }
    // The two card entries, held at 1, send no signal, whereas Coins does although it was held at
    // 0 too.
    EXPECT_EQ(changed, (std::vector<std::string>{"Rank", "Rating", "Coins", "Keys"}));

    const int best = profile().maxPlayerRaiting;
    // A rating above the best so far must raise the best along with it.
    options.SetValue(Entry("Rating"), best + 100);
    Entry("SetRating").command();
    EXPECT_EQ(profile().playerExp, best + 100);
    EXPECT_EQ(profile().maxPlayerRaiting, best + 100);
}

TEST_F(DebugToolsTest, CommandsKeepTheProfileSound) {
    // The option itself accepts 50, but the command does not pass it on, so the rank stays at 3.
    for (const int rank : {3, 50}) {
        DeveloperOptions::Current().SetValue(Entry("Rank"), rank);
        Entry("SetRank").command();
    }
    EXPECT_EQ(service().Rank(), 3);
    // Asks for more chests than there are free slots: the surplus must do no harm and the count
    // must stop at 0.
    for (int chest = 0; chest < 5; ++chest) Entry("AddRandomChest").command();
    EXPECT_EQ(user().GetFreeChestSlotCount(), 0);

    // The run with the profile ends before the bare one is built. Every command must then cope
    // with having no profile to change.
    runtime.reset();
    const Runtime withoutAProfile;
    for (const auto& entry : DeveloperOptions::Current().Entries()) {
        if (!entry.command) continue;
        EXPECT_NO_THROW(entry.command()) << entry.name;
    }
}

TEST_F(DebugToolsTest, TheReportHoldsTheChosenShareOfTheLog) {
    StartTools(true);
    // Each row is the lines logged, the presses of Less and the lines expected. Every press drops
    // one of ten lines, so 3 presses leave 7, and 12 presses stop at 1. An empty log stays at 0.
    for (const auto& [logged, stepsDown, reported] : {std::tuple{0, 0, 0u}, {10, 0, 10u}, {10, 3, 7u}, {10, 12, 1u}}) {
        Log::ClearCaptured();
        for (int line = 0; line < logged; ++line) Log::Info("line {}", line);
        BugReporter::Show();
        Step();
        for (int step = 0; step < stepsDown; ++step) Tap("Less");
        const Json report = Json::Parse(Scenes::Find<BugReporter>()->ReportData());
        // The console is JSON text inside a JSON string, so it has to be parsed a second time.
        EXPECT_EQ(Json::Parse(report["console"].String()).Size(), reported);
        EXPECT_TRUE(Json::Parse(report["systemInformation"].String())["Build"]["Debug"].Bool());

        // While the reporter is open, the key must not bring up the panel.
        Press(Key::V);
        EXPECT_FALSE(tools->IsPanelVisible());
        Tap("Submit");
        Tap("Close");
        EXPECT_FALSE(BugReporter::IsOpened());
        runtime->Step(0.2);
    }
}

TEST_F(DebugToolsTest, ErrorsCarryTheirStackTraceAndTheToggleAddsEveryOnes) {
    StartTools(true);
    Log::ClearCaptured();
    Log::Info("a plain line");
    Log::Error("a failure");
    BugReporter::Show();
    Step();
    // The third cell of a console row is its stack trace, empty when the report leaves it out.
    const auto traces = [] {
        std::vector<std::string> traces;
        const Json report = Json::Parse(Scenes::Find<BugReporter>()->ReportData());
        EXPECT_FALSE(report.Find("screenshot"));
        for (const Json& row : Json::Parse(report["console"].String()).Items()) traces.push_back(row[2].String());
        return traces;
    };
    // Nothing captures a picture, so the form offers none.
    EXPECT_FALSE(Scenes::Find<BugReporter>()->Self().Find("Screenshot")->IsActive());
    std::vector<std::string> shown = traces();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "");
    EXPECT_NE(shown[1].find("#0 "), std::string::npos) << shown[1];

    Tap("StackTrace");
    Step();
    shown = traces();
    // The plain line was logged before the toggle was pressed, so its trace must have been
    // captured at that time and merely left out of the first report.
    EXPECT_NE(shown[0].find("#0 "), std::string::npos) << shown[0];
    Tap("Close");
}

TEST_F(DebugToolsTest, TypingAVDoesNotOpenThePanel) {
    StartTools(true);
    Object& screen = Object::Create("Screen");
    screen.Add<Canvas>();
    // The focused field takes the key as typing, so the shortcut must not react.
    Instantiate("UI/Kit/InputField", &screen).Require<InputField>().Focus();
    Press(Key::V);
    EXPECT_FALSE(tools->IsPanelVisible());
}

}  // namespace
}  // namespace Quorval
