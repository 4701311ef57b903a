/*
 * Checks rewarded clips: they hold game time still, report a result, count against limits that
 * outlast a restart, and release the blocking overlay. Callbacks collect into `results`, and
 * WatchToTheEnd steps frames until time moves again, which marks the end of a clip. Init has to
 * run before a show, and again after each restart.
 */
#include "game/online/ads/AdvertisementService.h"

#include "engine/audio/SoundOutput.h"
#include "engine/input/Input.h"
#include "game/framework/core/DIBehaviour.h"
#include "tests/game/data/ProfileTest.h"
#include "tests/support/Loudness.h"

namespace Quorval {
namespace {

struct OverlayWatcher : DIBehaviour {
    void onAppInitialized() override {
        subscribe(NotificationType::UIBlockingOperationEnd, [this] { ++ends; });
    }
    int ends = 0;
};

struct AdvertisementServiceTest : ProfileTest {
    static IAdvertisementService& ads() { return App::Get<IAdvertisementService>(); }

    IAdvertisementService::Callback Keep() {
        return [this](ShowResult result) { results.push_back(result); };
    }

    void WatchToTheEnd() {
        // Returns at once if no clip was started, because the time scale isn't 0 then. The bound
        // of 100 frames, 25 seconds, keeps a stuck clip from hanging the test.
        for (int frame = 0; frame < 100 && Clock::TimeScale() == 0; ++frame) runtime->Step(0.25);
    }

    std::vector<ShowResult> results;
};

TEST_F(AdvertisementServiceTest, TheClipStopsTimeAndEndsFinishedOrSkipped) {
    ads().Init();
    // A scale other than 1 shows that the end of the clip restores the earlier value instead of
    // setting a default.
    Clock::SetTimeScale(0.5f);
    ads().ShowAdditionalFreeCase(*App::Instance, Keep());
    EXPECT_EQ(Clock::TimeScale(), 0);
    runtime->Step(0.25);
    Use<Input>().Post(KeyEvent{Key::Escape, true});
    Step();
    Use<Input>().Post(KeyEvent{Key::Escape, false});
    Step();
    EXPECT_EQ(results, std::vector{ShowResult::Skipped});
    // A skipped clip doesn't use up the free case.
    EXPECT_TRUE(ads().AdditionalFreeCaseReady());

    ads().ShowAdditionalFreeCase(*App::Instance, [this](ShowResult result) {
        results.push_back(result);
        EXPECT_FALSE(ads().AdditionalFreeCaseReady()) << "the use is recorded before the callback";
    });
    Use<SoundOutput>().StartRecording();
    WatchToTheEnd();
    EXPECT_GT(Loudness(Use<SoundOutput>().TakeRecording()), 0.001f) << "the clip is heard though time stands still";
    EXPECT_EQ(results, (std::vector{ShowResult::Skipped, ShowResult::Finished}));
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
}

TEST_F(AdvertisementServiceTest, LimitsSurviveARestartAndRunOut) {
    now = DateTime::From(2040, 1, 1, 1);  // Past the end of signed 32-bit time.
    Clock::SetCalendar(now);
    ads().Init();
    // The eleventh show is refused and makes no callback, hence 10 results.
    for (int video = 0; video < 11; ++video) {
        ads().ShowCaseOpenSpeedUp(*App::Instance, Keep());
        WatchToTheEnd();
    }
    EXPECT_EQ(results.size(), 10u);
    ads().ShowTankShopGenerateSpeedUp(*App::Instance, Keep());
    WatchToTheEnd();

    // One second short of 12 hours, so the tank shop's wait isn't over until the Skip below.
    Restart(TimeSpan::FromSeconds(43'199));
    ads().Init();
    EXPECT_FALSE(ads().CaseOpenSpeedUpReady() || ads().TankShopGenerateSpeedUpReady());
    EXPECT_TRUE(ads().DoubleRewardReady() && ads().AdditionalFreeCaseReady());
    Skip(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(ads().TankShopGenerateSpeedUpReady());
    // With the 12 hours before, this moves the calendar from 01:00 to midnight, by which time case
    // openings are ready again.
    Skip(TimeSpan::FromHours(11));
    EXPECT_TRUE(ads().CaseOpenSpeedUpReady());
}

TEST_F(AdvertisementServiceTest, ARefusedOrOrphanedShowEndsTheOverlayAndLeavesNoCallback) {
    // Counts the ends of the blocking operation, which must come once per show, whether it was
    // refused, finished or lost its owner.
    const auto& overlay = Object::Create("Overlay").Add<OverlayWatcher>();
    ads().ShowDoubleReward(*App::Instance, Keep());
    EXPECT_EQ(overlay.ends, 1) << "not initialised";

    ads().Init();
    // Starts a clip without a callback, so the next show is refused because one is already
    // running.
    ads().ShowRewardedAd(AdsKeysType::doubleReward);
    ads().ShowDoubleReward(*App::Instance, Keep());
    EXPECT_EQ(overlay.ends, 2) << "one is showing already";
    WatchToTheEnd();
    EXPECT_EQ(overlay.ends, 3);

    Object& screen = Object::Create("Screen");
    ads().ShowDoubleReward(screen.Add<Behaviour>(), Keep());
    // The owner dies while the clip plays. The clip still runs out, ends the overlay and restores
    // time, but the callback isn't called.
    screen.Destroy();
    WatchToTheEnd();
    EXPECT_EQ(overlay.ends, 4);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace Quorval
