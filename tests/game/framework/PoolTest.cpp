/*
 * Checks that a pool grows on demand, takes objects back, shrinks, and ends with its scene. The
 * fixture creates the Fx pool and a Spark template with a return timer and a trail; tests take
 * objects out, hand them back, and step frames for the pool to act on it.
 */
#include <set>

#include "engine/render/effects/Trail.h"
#include "engine/scene/Scenes.h"
#include "game/framework/pools/GamePoolManager.h"
#include "tests/support/EngineTest.h"

namespace QuorvalDI {
namespace {

using namespace GamePoolManager;
using GamePoolKeys::Fx;

struct Pools : EngineTest {
    Pools() {
        WriteContent("Spark.json", R"({"GamePoolTimer": {"TimeToReturn": 0.5}, "Trail": {"time": 2}})");
        spark = Resources::Load<Template>("Spark");
        CreatePool(Fx);
    }

    Object* Take() { return GetGameObjectFromPool(Fx, spark); }
    // Each Spark carries one Trail, so counting trails, those on inactive objects included, counts
    // the instances.
    static std::size_t Instances() { return Scenes::FindAll<Trail>(true).size(); }

    Asset<Template> spark;
};

TEST_F(Pools, GrowWhenExhaustedAndReuseAFrameAfterTheReturn) {
    EXPECT_EQ(AddGameObjectToPool("NoSuchPool", spark, 2), -1);
    EXPECT_EQ(AddGameObjectToPool(Fx, spark, 2), 1);
    // Asking again for the same template adds nothing: the final count of 3 is the first 2 plus
    // one grown on demand.
    EXPECT_EQ(AddGameObjectToPool(Fx, spark, 9), 1);

    Object* first = Take();
    Object* second = Take();
    EXPECT_TRUE(ReturnGameObjectToPool(first, false));
    EXPECT_FALSE(ReturnGameObjectToPool(first, false));
    // The returned object isn't handed out in the same frame, so the third Take has to grow the
    // pool.
    EXPECT_EQ((std::set{first, second, Take()}).size(), 3u);
    Step();
    EXPECT_EQ(Take(), first) << "although it was never activated";
    EXPECT_EQ(Instances(), 3u);
}

TEST_F(Pools, ATimedEffectReturnsByItselfAndGetsItsTrailBack) {
    AddGameObjectToPool(Fx, spark, 1);
    Object* effect = Take();
    const Trail& trail = effect->Require<Trail>();
    ActivateGameObjectWithParticles(effect, {}, false);
    Step(18);
    EXPECT_FALSE(effect->IsActive() || trail.IsEnabled());

    ASSERT_EQ(Take(), effect);
    ActivateGameObjectWithParticles(effect, {}, false);
    // The return had switched the trail off; activation must start it again with its full time of
    // 2.
    EXPECT_TRUE(trail.IsRunning());
    EXPECT_EQ(trail.time, 2);
}

TEST_F(Pools, ShrinkWhenAskedAndReplaceWhatWasDestroyed) {
    AddGameObjectToPool(Fx, spark, 0, {.isUseAverageCount = true, .averageCount = 1});
    // The list is filled before the loop starts, so three instances are out at once, and the
    // average count of 1 then trims them to one.
    for (Object* effect : {Take(), Take(), Take()}) ReturnGameObjectToPool(effect, false);
    Step(2);
    EXPECT_EQ(Instances(), 1u);

    Take()->Destroy();
    Step();
    EXPECT_NE(Take(), nullptr);
    EXPECT_EQ(Instances(), 1u);
}

TEST_F(Pools, GoWithTheScene) {
    WriteContent("Scenes/9-Empty.scene.json", "{}");
    AddGameObjectToPool(Fx, spark, 2);
    // Moved under an object outside the pool, it must still vanish when the scene changes.
    Take()->SetParent(&Object::Create("Tank"));
    Scenes::Load(9);
    Step(2);
    EXPECT_FALSE(ContainsGameObjectInPool(Fx, spark));
    EXPECT_EQ(Instances(), 0u);
}

}  // namespace
}  // namespace QuorvalDI
