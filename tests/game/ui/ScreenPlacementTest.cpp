#include "game/ui/battle/hud/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace Quorval {
namespace {

/// A marker stands at the point that it is pinned to, and only one that was moved there shows its arrow.
TEST(PinToMargins, KeepsWhatIsSeenWithinTheMarginsAndPinsWhatIsBehindToThem) {
    struct Case {
        Vec2 seen;
        bool behind;
        Vec2 point;
        bool atEdge;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, false, {0.5f, 0.5f}, false},
        {{0.95f, 0.5f}, false, {0.95f, 0.5f}, true},   // right at the margin across counts as the edge
        {{0.5f, 0.95f}, false, {0.5f, 0.95f}, false},  // but up the screen only beyond it
        {{0.05f, 0.05f}, false, {0.05f, 0.05f}, false},
        {{1.4f, 0.3f}, false, {0.95f, 0.3f}, true},
        {{0.3f, -0.2f}, false, {0.3f, 0.05f}, true},
        {{-2.0f, 3.0f}, false, {0.05f, 0.95f}, true},
        {{0.7f, 0.2f}, true, {0.95f, 0.05f}, true},  // behind: to the corner on its sides
        {{0.5f, 0.5f}, true, {0.05f, 0.05f}, true},
        {{0.51f, 0.9f}, true, {0.95f, 0.95f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seen.x << " " << c.seen.y << (c.behind ? " behind" : ""));
        const Pinned pinned = PinToMargins(c.seen, c.behind);
        EXPECT_FLOAT_EQ(pinned.point.x, c.point.x);
        EXPECT_FLOAT_EQ(pinned.point.y, c.point.y);
        EXPECT_EQ(pinned.atEdge, c.atEdge);
    }
}

}  // namespace
}  // namespace Quorval
