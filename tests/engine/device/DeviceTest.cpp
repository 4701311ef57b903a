/*
 * Checks what the engine hands to the desktop and the network: addresses to open, helper programs,
 * scheduled notifications and HTTP answers. Desktop::launch is a replaceable function, so most
 * tests swap it for one that records or refuses commands, and one test runs real helpers. Results
 * that arrive later are delivered while the runtime steps, so the tests keep stepping until they
 * are in.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/device/Desktop.h"
#include "engine/device/Http.h"
#include "engine/device/LocalNotifications.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// Keeps what would have been started.
void Intercept(std::vector<Desktop::Command>& launched) {
    // Answering true makes the caller believe the helper started. The list is held by reference,
    // so it has to outlive the last launch.
    Use<Desktop>().launch = [&launched](const Desktop::Command& command, const auto&) {
        launched.push_back(command);
        return true;
    };
}

TEST(DesktopTest, OpensOnlyWebAndMailAddresses) {
    Runtime runtime;
    std::vector<Desktop::Command> launched;
    Intercept(launched);
    // Only a complete web or mail address gets through. Bare paths, options, other schemes, a
    // missing host and a space are all turned down before anything is launched.
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://", "https://a b"}) {
        EXPECT_FALSE(Use<Desktop>().OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Use<Desktop>().OpenUrl("https://a.example/$(id);x"));
    EXPECT_TRUE(Use<Desktop>().OpenUrl("mailto:a@b.example"));
    ASSERT_EQ(launched.size(), 2u);
    // The address is a single argument of its own, so the shell characters in it arrive as plain
    // text.
    EXPECT_EQ(launched[0], (Desktop::Command{"xdg-open", "https://a.example/$(id);x"}));
}

TEST(DesktopTest, SaysWhetherAHelperStartedAndWhenItFailedLater) {
    Runtime runtime;
    int failures = 0;
    const auto count = [&failures] { ++failures; };
    // Both programs exist and start, so both calls answer true; false then exits with an error,
    // which only the callback can tell.
    EXPECT_TRUE(Use<Desktop>().launch({"true"}, count));
    EXPECT_TRUE(Use<Desktop>().launch({"false"}, count));
    EXPECT_FALSE(Use<Desktop>().launch({"quorval-has-no-such-helper"}, count));
    EXPECT_EQ(failures, 0) << "a helper that did not start is told by the answer";
    // The helpers end on their own time; only the one that failed is reported.
    for (int frame = 0; frame < 500 && failures == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.Step(0.01);
    }
    // Further frames give a wrong second report the chance to show up.
    for (int frame = 0; frame < 20; ++frame) runtime.Step(0.01);
    EXPECT_EQ(failures, 1);
}

TEST(DesktopTest, AnAddressThatCannotBeOpenedIsReported) {
    Runtime runtime;
    Use<Desktop>().launch = [](const Desktop::Command&, const auto&) { return false; };
    int failures = 0;
    // The first address is fine but its launch fails, the second is refused outright; the callback
    // runs for both.
    EXPECT_FALSE(Use<Desktop>().OpenUrl("https://a.example/", [&failures] { ++failures; }));
    EXPECT_FALSE(Use<Desktop>().OpenUrl("file:///etc/passwd", [&failures] { ++failures; }));
    EXPECT_EQ(failures, 2);
}

TEST(LocalNotificationsTest, SurviveARestartAndShowOnceWhenDue) {
    const Files::TemporaryFolder data;
    const DateTime start = DateTime::From(2030, 1, 1);
    {
        // The end of this block plays the part of the restart: the next runtime shares only the
        // data folder with this one.
        Runtime runtime({.dataFolder = data.Path()});
        auto& notifications = Use<LocalNotifications>();
        notifications.Schedule(1, {start.AddSeconds(10), "Missed", "", {}});
        // Scheduling under the same number replaces the earlier entry, and this one would
        // otherwise show at second 50.
        notifications.Schedule(2, {start.AddSeconds(50), "Replaced", "", {}});
        notifications.Schedule(2, {start.AddSeconds(100), "Chest", "It is open", {}});
        notifications.Schedule(3, {start.AddSeconds(100), "Cancelled", "", {}});
        notifications.Cancel(3);
    }
    Runtime runtime({.dataFolder = data.Path()});
    std::vector<Desktop::Command> launched;
    Intercept(launched);
    Clock::SetCalendar(start.AddSeconds(20));
    // First use in this run, at second 20. "Missed" was due at second 10 and must be dropped, not
    // shown late.
    Use<LocalNotifications>();
    Clock::SkipCalendar(TimeSpan::FromSeconds(70));
    runtime.Step(0.1);
    // It is now second 90, past the times of the missed and the replaced entry but short of the
    // 100 of the last one.
    EXPECT_TRUE(launched.empty());

    Clock::SkipCalendar(TimeSpan::FromSeconds(10));
    runtime.Step(0.1);
    // The second step would show the notification again if it were not removed once shown.
    runtime.Step(0.1);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), "It is open");
}

TEST(HttpTest, AnswersOnTheMainLoopUnlessTheOwnerHasGone) {
    httplib::Server server;
    server.Get("/", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
    // The port is bound before the thread starts, so a request cannot come too early, and the
    // system picks a free one.
    const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    Runtime runtime;
    std::vector<std::string> answers;
    const auto keep = [&](const HttpResponse& response) { answers.push_back(response.body); };
    const Tracked alive;
    // The temporary owner is gone at the end of this statement, so its answer must be dropped;
    // alive lasts until the end of the test.
    Use<Http>().Get(Tracked{}, url, keep);
    Use<Http>().Get(alive, url, keep);
    // Answers are delivered inside Step, on this thread, which is why keep can fill the vector
    // without a lock.
    for (; !Use<Http>().IsIdle(); std::this_thread::yield()) runtime.Step(0);
    EXPECT_EQ(answers, std::vector<std::string>{"hello"});
    // Makes listen_after_bind return; otherwise the jthread would wait for it forever when it
    // joins.
    server.stop();
}

}  // namespace
}  // namespace Engine
