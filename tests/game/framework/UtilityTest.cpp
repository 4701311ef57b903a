/*
 * Checks small helpers for angles, size texts, enumeration names, timestamps and random numbers.
 * The tests are independent, but the calendar and the random streams are shared by the whole
 * process, so a test sets or seeds them itself and the calendar is put back afterwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/Clock.h"
#include "game/framework/dialogs/ViewName.h"
#include "game/framework/utility/MathExt.h"
#include "game/framework/utility/StringUtil.h"
#include "game/framework/utility/TimeUtils.h"
#include "game/framework/utility/URandom.h"

namespace QuorvalDI {
namespace {

TEST(MathExt, HeadingsRunClockwiseFromForward) {
    // Height is ignored, so {1, 5, 1} gives 45. The tiny x in the third case is worth less than a
    // thousandth of a degree, and a target at the origin itself gives 0.
    const std::pair<Vec3, float> cases[]{
        {{1, 5, 1}, 45}, {{-1, 0, -1}, 225}, {{0.00005f, 0, -3}, 180}, {{-2, 0, 0}, 270}, {{0, 0, 0}, 0}};
    for (const auto& [target, heading] : cases) {
        EXPECT_NEAR(MathExt::CalculateHorizontalAngle(Vec3{0}, target), heading, 0.001f);
    }
}

TEST(MathExt, DeltaAngleKeepsTheSignOfAHalfTurnAndEndsOnAnyInput) {
    const float infinity = std::numeric_limits<float>::infinity();
    // 540 is one and a half turns: going up leaves 180, going down -180. An infinite angle has no
    // remainder, so the answer is 0.
    const float cases[][3]{{350, 10, 20}, {10, 350, -20}, {0, 540, 180}, {540, 0, -180}, {0, infinity, 0}};
    for (const auto& [from, to, delta] : cases) EXPECT_EQ(MathExt::GetDeltaAngle(from, to), delta);
    // Floats near 1e30 lie much further apart than 360, so subtracting turns one by one would
    // never end; only the range is checked.
    EXPECT_LE(std::abs(MathExt::GetDeltaAngle(0, 1e30f)), 180);
}

TEST(StringUtil, SizesUseTheLargestUnitThatStaysBelowAThousand) {
    // 1000 bytes already moves up a unit, 1000 / 1024 being about 1.0 KB, and 1048064 bytes would
    // be 1023.5 KB, so it shows as 1.0 MB. The smallest 64-bit number has no positive counterpart,
    // so it can't simply be negated.
    const std::pair<std::int64_t, const char*> cases[]{{0, "0 bytes"},
                                                       {999, "999 bytes"},
                                                       {1000, "1.0 KB"},
                                                       {1536, "1.5 KB"},
                                                       {1048064, "1.0 MB"},
                                                       {-2048, "-2.0 KB"},
                                                       {std::numeric_limits<std::int64_t>::min(), "-8.0 EB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtil::BytesToShortString(bytes), text);
    EXPECT_EQ(StringUtil::BytesToShortString(0, 2, false), "0.00 bytes");
    EXPECT_THROW(StringUtil::BytesToShortString(1, -1), std::out_of_range);
}

TEST(StringUtil, ParsesEnumerationsInAnyCase) {
    EXPECT_EQ(StringUtil::ParseEnum<ViewName>("shopSCREEN"), ViewName::ShopScreen);
    EXPECT_THROW(StringUtil::ParseEnum<ViewName>("shop"), std::invalid_argument);
}

TEST(TimeUtils, TimestampsRoundHalvesToEvenAndOutlive2038) {
    const std::pair<double, std::int64_t> cases[]{{1.5, 2}, {2.5, 2}, {2.6, 3}, {5e9, 5'000'000'000}};
    for (const auto& [seconds, timestamp] : cases) {
        Clock::SetCalendar(TimeUtils::Epoch().AddSeconds(seconds));
        EXPECT_EQ(TimeUtils::GetTimestamp(), timestamp);
    }
    // The calendar outlives the test, so later tests would otherwise see the last case's date.
    Clock::Reset();
}

TEST(URandom, RangesLeaveOutTheirMaximum) {
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) drawn.insert(URandom::core().Range(0, 3));
    EXPECT_EQ(drawn, (std::set{0, 1, 2}));
    // Equal bounds are allowed and give that bound, although a wider range leaves out its maximum.
    EXPECT_EQ(URandom::core().Range(3, 3), 3);
    EXPECT_THROW(URandom::core().Range(4, 3), std::invalid_argument);
}

TEST(URandom, StreamsRepeatForASeedAndDoNotShiftEachOther) {
    URandom::Init(7);
    const float first = URandom::gameplay().value();
    URandom::Init(7);
    // A draw from the visual stream must not move the gameplay stream on.
    URandom::visual().value();
    EXPECT_EQ(URandom::gameplay().value(), first);
}

}  // namespace
}  // namespace QuorvalDI
