/*
 * Lays corner points into a PathController and asks for positions by distance travelled. The
 * fixture keeps one controller on an object named "Bot", and Through rebuilds its path, so a
 * second call replaces the first one's points. The second test sends its corners through
 * BotRoute::Evened first.
 */
#include "game/tanks/chassis/PathController.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "game/tanks/bots/BotRoute.h"

namespace Quorval {
namespace {

struct PathControllerTest : testing::Test {
    PathController& Through(const std::vector<Vec3>& corners) {
        path.InitFromNavMeshPath(corners, nullptr);
        path.CalcLength();
        return path;
    }

    Runtime runtime;
    PathController& path = Object::Create("Bot").Add<PathController>();
};

TEST_F(PathControllerTest, StaysWithinItsEndsAndSkipsEmptySegments) {
    Through({{0, 0, 5}, {0, 0, 5}, {0, 0, 15}, {10, 0, 15}});
    EXPECT_EQ(path.GetPositionByPath(-3), Vec3(0, 0, 5));
    EXPECT_EQ(path.GetPositionByPath(10), Vec3(0, 0, 15));
    EXPECT_EQ(path.GetPositionByPath(500), Vec3(10, 0, 15));
    EXPECT_EQ(path.GetNextPoint(path.GetLastPoint()), path.GetLastPoint());
    EXPECT_EQ(path.GetPrevPoint(path.GetFirstPoint()), path.GetFirstPoint());
    EXPECT_EQ(path.GetLastPoint()->Name(), "path_point_3_for_Bot");

    // The Ref turns false once its object is destroyed, which shows after the next step that the
    // replaced points do not linger.
    const Ref<Object> old = path.GetFirstPoint();
    Through({});
    runtime.Step(0.02);
    EXPECT_FALSE(old);
    EXPECT_EQ(path.GetFirstPoint(), nullptr);
    EXPECT_EQ(path.GetPositionByPath(4), Vec3(0));
}

TEST_F(PathControllerTest, AnEvenedRouteHugsItsCornersAndIsTravelledAtAnEvenPace) {
    // Two long legs round the end of a wall, as the navigation mesh gives them.
    Through(BotRoute::Evened(std::vector<Vec3>{{0, 0, 0}, {0, 0, 200}, {1, 0, 201}, {3, 0, 202}, {150, 0, 202}}));
    for (float progress = 0; progress < 345; progress += 1) {
        const Vec3 point = path.GetPositionByPath(progress);
        // The short legs are 1.41 and 2.24 long, so x = 3 comes at about 203.65 and x is roughly
        // progress - 200.6 from there.
        const Vec3 expected = progress < 200 ? Vec3{0, 0, progress} : Vec3{progress - 200.6f, 0, 202};
        ASSERT_LT(glm::distance(point, expected), 2.5f) << progress;
    }
    EXPECT_TRUE(BotRoute::Evened(std::vector<Vec3>{{0, 0, 0}, {1, 0, 1}}).empty());
}

}  // namespace
}  // namespace Quorval
