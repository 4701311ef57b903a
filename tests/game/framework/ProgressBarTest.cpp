/*
 * Checks that a bar's front image drops at once while the line behind it waits and then follows,
 * and that a rise is gradual.
 */
#include "game/framework/widgets/ProgressBar.h"

#include "engine/scene/Object.h"
#include "tests/support/EngineTest.h"

namespace QuorvalDI {
namespace {

using ProgressBarTest = EngineTest;

TEST_F(ProgressBarTest, AFallShowsAtOnceAndItsTrailFollowsLater) {
    WriteContent("Bar.json", R"({
        "ProgressBar": {"foregroundImage": "Front", "tempLineImage": "Trail", "instantFullFill": true},
        "children": [{"name": "Trail", "Image": {}}, {"name": "Front", "Image": {}}]})");
    auto& bar = Instantiate("Bar").Require<ProgressBar>();
    const auto fills = [&] { return Vec2{bar.foregroundImage->fillAmount, bar.tempLineImage->fillAmount}; };

    bar.SetValue(-3);
    EXPECT_EQ(fills(), Vec2(1, 1));
    bar.SetValue(1);
    bar.SetInstantValue();
    bar.SetValue(0.5f);
    Step(20);
    bar.SetValue(0.25f);
    Step(20);
    // Forty steps have passed since the first fall but just 20 since the second, so the line
    // behind still stands at 1.
    EXPECT_EQ(fills(), Vec2(0.25f, 1)) << "each fall starts the delay again";
    Step(60);
    EXPECT_EQ(fills(), Vec2(0.25f, 0.25f));

    bar.SetValue(1);
    Step(15);
    // A third of the way from 0.25 to 1.
    EXPECT_NEAR(fills().x, 0.5f, 0.001f);
    bar.Self().SetActive(false);
    // Switching the bar off ends the movement at its target instead of freezing it halfway.
    EXPECT_EQ(fills(), Vec2(1, 1));
}

}  // namespace
}  // namespace QuorvalDI
