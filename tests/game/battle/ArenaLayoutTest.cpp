/*
 * Holds an arena's layout files against its built world. Places are gathered from the JSON by
 * adding up nested positions, then each is tried with a ray down to the ground and a path over the
 * navigation mesh. Breakables are compared with the terrain height instead, and a ring of level
 * rays looks for holes in the fence. The world has to be instantiated first, because the rays and
 * the current terrain are looked up globally.
 */
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Whoever reshapes an arena's ground or moves its props learns here which marked places that has spoilt.
class ArenaLayoutTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    /// The childless objects in a list of the layout, read from its file so that no battle is needed.
    static void CollectPlaces(const Json& object, Vec3 origin, std::vector<std::pair<Vec3, std::string>>& places) {
        // Only positions are added up, so a turned or scaled parent would put its children
        // elsewhere than here. A child at 1 under a parent at 10 is listed at 11.
        Vec3 offset{0};
        if (const auto position = object.Find("position")) ReadField(offset, *position);
        if (const auto children = object.Find("children")) {
            for (const Json& child : children->Items()) CollectPlaces(child, origin + offset, places);
        } else {
            places.emplace_back(origin + offset, object.Place());
        }
    }

    static std::vector<std::pair<Vec3, std::string>> Places(const std::string& file) {
        std::vector<std::pair<Vec3, std::string>> places;
        for (const Json& list :
             (*Resources::ReadJson("Arenas/" + GetParam() + "/" + file, ".json"))["children"].Items()) {
            const auto name = list.Find("name");
            if (!name || name->String() != "ZonePivots") CollectPlaces(list, Vec3{0}, places);
        }
        return places;
    }
};

TEST_P(ArenaLayoutTest, EveryMarkedPlaceIsOnOpenGroundThatABotCanReach) {
    const NavigationMesh& mesh = Instantiate("Arenas/" + GetParam() + "/World").Require<NavigationSurface>().Mesh();
    const auto places = Places("Layout");
    ASSERT_GT(places.size(), 100u);
    for (const auto& [place, name] : places) {
        // Starting 2 above the place and reaching 5, the ray finds ground down to 3 below it.
        const auto ground = Physics::Raycast({place + Axis::Up * 2.f, -Axis::Up}, 5);
        ASSERT_TRUE(ground) << name;
        EXPECT_NEAR(ground->point.y, place.y, 0.2f) << name;
        EXPECT_LT(Angle(ground->normal, Axis::Up), 24) << name;
        // A path can be found and still stop short, so its last point must lie within 1 of the
        // place, height aside.
        const auto path = mesh.FindPath(places.front().first, place);
        EXPECT_TRUE(!path.empty() && glm::length(Flat(path.back() - place)) < 1) << name << " is out of reach";
    }
    for (const auto& [place, name] : Places("Breakables"))
        EXPECT_NEAR(Terrain::Current()->HeightAt(place), place.y, 0.2f) << name;

    // Steps of 7 degrees from 0 to 357 make 52 rays.
    for (float heading = 0; heading < 360; heading += 7) {
        const Ray outwards{Axis::Up * 12.f, FromEuler(0, heading, 0) * Axis::Forward};
        EXPECT_TRUE(Physics::Raycast(outwards, 240, 1u << 16)) << "a gap in the fence at heading " << heading;
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaLayoutTest, testing::Values("Canyon", "Valley", "Outpost", "Harbour"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Engine
