/*
 * Takes the first surface whose agent is at least as wide and high as this one, and asks its mesh
 * for a path from the object's position.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {
const Registered<NavigationAgent> registered;
}

void NavigationAgent::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

std::vector<Vec3> NavigationAgent::FindPath(Vec3 target) {
    if (!surface) {
        const auto surfaces = Scenes::FindAll<NavigationSurface>();
        const auto roomy = std::ranges::find_if(surfaces, [this](const NavigationSurface* candidate) {
            return candidate->Agent().radius >= radius && candidate->Agent().height >= height;
        });
        if (roomy == surfaces.end()) return {};
        // Kept for later calls, so a change of radius or height doesn't by itself start a new
        // search.
        surface = *roomy;
    }
    return surface->Mesh().FindPath(Self().Position(), target);
}

}  // namespace Engine
