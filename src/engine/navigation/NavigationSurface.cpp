/*
 * Builds a surface's navigation mesh on the first call of Mesh() and hands out the same one from
 * then on, so scenery that moves later does not change it. Surfaces with equal triangles, box and
 * agent share one mesh through the MeshCache.
 */
#include "engine/navigation/NavigationSurface.h"

#include <map>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<NavigationSurface> registered;

/// The meshes built so far, by a fingerprint of what they were built from.
struct MeshCache : Module {
    std::map<std::size_t, std::shared_ptr<const NavigationMesh>> meshes;
};

template <class T>
std::size_t HashBytes(std::span<const T> values) {
    // Hashes raw memory, so T must have no padding or pointers: equal values have to be equal
    // bytes.
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

/// A sum, because the triangles come in no fixed order.
std::size_t Fingerprint(std::span<const Vec3> corners, const Extent& area, const AgentBuild& agent) {
    std::size_t sum = HashBytes<Extent>({&area, 1}) + HashBytes<AgentBuild>({&agent, 1});
    for (std::size_t i = 0; i < corners.size(); i += 3) sum += HashBytes(corners.subspan(i, 3));
    return sum;
}

}  // namespace

void NavigationSurface::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("ignoredLayers", ignoredLayers);
    fields.Optional("agentRadius", agent.radius);
    fields.Optional("agentHeight", agent.height);
    fields.Optional("maxSlope", agent.maxSlope);
    fields.Optional("maxStep", agent.maxStep);
}

const NavigationMesh& NavigationSurface::Mesh() {
    if (mesh) return *mesh;
    LayerMask layers = AllLayers;
    // The mask keeps the shift within 32 bits; a layer of 33 counts as 1.
    for (const int layer : ignoredLayers) layers &= ~(LayerMask{1} << (layer & 31));
    const Extent area{Self().Position() - size / 2.f, Self().Position() + size / 2.f};
    const std::vector<Vec3> corners = Physics::SceneryTriangles(area, layers);

    // If building throws, the slot stays null and the next call tries again.
    auto& cached = Use<MeshCache>().meshes[Fingerprint(corners, area, agent)];
    if (!cached) cached = std::make_shared<NavigationMesh>(corners, area, agent);
    mesh = cached;
    return *mesh;
}

}  // namespace Engine
