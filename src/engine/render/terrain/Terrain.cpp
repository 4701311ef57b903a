/*
 * Draws a landscape from shadows and meshes that are baked once and then kept. Baking happens at
 * the start if the window is shown, and otherwise on the first call to SunAt or Submit.
 */
#include "engine/render/terrain/Terrain.h"

#include "engine/render/Environment.h"
#include "engine/render/Window.h"
#include "engine/render/terrain/GroundChunks.h"
#include "engine/render/terrain/PropBatches.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<Terrain> registered;
Ref<Terrain> current;

}  // namespace

/// All that only drawing needs.
struct Terrain::Baked {
    Baked(const Landscape& landscape, Vec3 toSun)
        : sun(landscape, toSun), ground(landscape, sun), props(landscape, sun) {}

    // Must stay the first member: the other two are built from it, and PropBatches keeps a
    // reference to it.
    SunMap sun;
    GroundChunks ground;
    PropBatches props;
};

// Defined here because `_baked` needs the complete type of Baked to be destroyed.
Terrain::Terrain() = default;
Terrain::~Terrain() = default;

Terrain* Terrain::Current() {
    return current && current->IsRunning() ? current.Get() : nullptr;
}

void Terrain::Describe(Fields& fields) {
    fields.Required("landscape", landscape);
}

void Terrain::OnEnable() {
    Drawable::OnEnable();
    current = this;
}

void Terrain::OnStart() {
    // Now, behind the loading screen, and not in the first frame that the player sees.
    if (Use<Window>().IsShown()) Bake();
}

Terrain::Baked& Terrain::Bake() {
    if (!_baked) {
        // The sun's direction is read just this once, so later changes to the lighting leave the
        // baked shadows as they are.
        const Environment* environment = Environment::Current();
        _baked = std::make_unique<Baked>(*landscape, (environment ? environment->GetLighting() : Lighting{}).toSun);
    }
    return *_baked;
}

float Terrain::SunAt(Vec3 point) {
    return Bake().sun.At(point, 3);
}

void Terrain::Submit(DrawQueue& queue) {
    Bake().ground.Submit(queue);
    Bake().props.Submit(queue);
}

}  // namespace Engine
