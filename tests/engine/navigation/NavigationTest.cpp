/*
 * Checks path finding around boxes in a physics scene and the order in which a behaviour tree runs
 * its tasks. The tree test uses a small task that writes its mark into its object's name, so the
 * name becomes a record of each evaluation, repeats included.
 */
#include "engine/navigation/BehaviourTree.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Fields.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {

/// Adds its mark to its object's name.
struct MarkTask : Task {
    void Describe(Fields& fields) override {
        fields.Required("mark", mark);
        fields.Optional("status", status);
    }
    TaskStatus Evaluate() override {
        Self().SetName(Self().Name() + mark);
        return status;
    }

    std::string mark;
    TaskStatus status = TaskStatus::Success;
};

namespace {

// Registers the task as the program starts, so that "MarkTask" can be found when a plan is read
// from JSON.
const Registered<MarkTask, Task> registered;

using NavigationTest = PhysicsScene;

TEST_F(NavigationTest, APathKeepsClearOfAWallAndEndsOutsideASolidGoal) {
    Object& walker = Object::Create("Walker");
    walker.SetPosition({0, 0, -30});
    NavigationAgent& agent = walker.Add<NavigationAgent>();
    // With no surface there is nothing to walk on, and the answer is an empty path, not an error.
    EXPECT_TRUE(agent.FindPath({0, 0, 30}).empty());

    Floor().Add<NavigationSurface>();
    // Spans x from -40 to 20, so the straight way is blocked and the shorter way round is past x
    // 20.
    Box({-10, 3, 0}, {60, 6, 2});
    Box({0, 4, 60}, {24, 10, 24});
    const std::vector<Vec3> path = agent.FindPath({0, 0, 60});
    ASSERT_GE(path.size(), 3u);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 leg = Flat(path[i] - path[i - 1]);
        // Sweeps a ball of radius 2.4 along each leg at height 3, the middle of the wall, to prove
        // the clearance.
        EXPECT_FALSE(Physics::SphereCast({Flat(path[i - 1]) + Vec3{0, 3, 0}, leg}, 2.4f, glm::length(leg)));
    }
    // The goal lies inside a box reaching 12 from its centre, so the path stops about 4 short of
    // its face.
    EXPECT_NEAR(glm::distance(path.back(), Vec3{0, 0, 60}), 16, 2);
}

TEST_F(NavigationTest, ATreeResumesItsRunningTaskAndRejectsUnknownOnes) {
    Object& object = Object::Create("");
    object.Add<BehaviourTree>().SetPlan(ReadAsset<TreePlan>(Json::Parse(R"({"type": "SelectorTask", "children": [
        {"type": "MarkTask", "mark": "a", "status": "Failure"},
        {"type": "SequenceTask", "children": [
            {"type": "MarkTask", "mark": "b"}, {"type": "WaitTask", "seconds": 1}, {"type": "MarkTask", "mark": "c"}]},
        {"type": "MarkTask", "mark": "never"}]})")));
    Play(0.9f);
    // The failing a passes the turn to the sequence, which marks b and then waits.
    EXPECT_EQ(object.Name(), "ab");
    Play(0.3f);
    // The wait ends after one second and c follows, with no second a or b before it. The sequence
    // has then succeeded, so "never" is skipped and the tree starts over with a and b.
    EXPECT_EQ(object.Name(), "abcab");
    EXPECT_THROW(ReadAsset<TreePlan>(Json::Parse(R"({"type": "Dance"})")), ContentError);
}

}  // namespace
}  // namespace Engine
