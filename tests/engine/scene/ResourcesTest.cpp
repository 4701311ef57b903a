/*
 * Checks which cached resources outlive a series of scene changes. The fixture writes the scenes
 * and models, and the test loads each model in a different way: held by a pointer, asked for after
 * each change, or loaded once and forgotten.
 */
#include <gmock/gmock.h>

#include "engine/render/model/Model.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

struct Caching : EngineTest {
    Caching() {
        WriteContent("Scenes/90-First.scene.json", R"({"children": [{"name": "A"}]})");
        WriteContent("Scenes/91-Second.scene.json", R"({"children": [{"name": "B"}]})");
        for (const char* name : {"Held", "Wanted", "Dropped"})
            WriteContent(std::string{name} + ".model.json", R"({"box": 1})");
        WriteContent("Kept.json", R"({"name": "Kept"})");
    }

    static bool Cached(const std::type_info& type, std::string_view path) { return Resources::IsCached(type, path); }
};

TEST_F(Caching, ASceneChangeLetsGoOfModelsThatNothingWantsAnyMore) {
    const ModelPtr held = Resources::Load<Model>("Held");
    // The returned pointer is dropped at once, so nothing but the cache keeps this model.
    Resources::Load<Model>("Dropped");
    Resources::Load<Template>("Kept");
    // Alternating between two scenes makes each round a real change, and the two steps let it take
    // effect.
    for (int change = 0; change < 12; ++change) {
        Scenes::Load(90 + change % 2);
        Step(2);
        Resources::Load<Model>("Wanted");
    }

    EXPECT_FALSE(Cached(typeid(Model), "Dropped"));
    EXPECT_TRUE(Cached(typeid(Model), "Held"));
    EXPECT_TRUE(Cached(typeid(Model), "Wanted"));
    EXPECT_TRUE(Cached(typeid(Template), "Kept")) << "only types that may unload are let go";
    // The same pointer comes back, so the model was not loaded a second time.
    EXPECT_EQ(Resources::Load<Model>("Held"), held);
    EXPECT_TRUE(Resources::Load<Model>("Dropped")) << "a released model loads again";
}

}  // namespace
}  // namespace Engine
