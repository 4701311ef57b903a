#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Makes the scenery within a box around its object navigable, as that scenery stands when the scene starts. The mesh
/// is kept while the engine runs, so coming back to a scene does not build it again.
class NavigationSurface : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Mesh(); }

    const AgentBuild& Agent() const { return agent; }
    const NavigationMesh& Mesh();

private:
    Vec3 size{400, 100, 400};
    /// Scenery on these layers is no obstacle, such as things that give way.
    std::vector<int> ignoredLayers;
    AgentBuild agent;

    std::shared_ptr<const NavigationMesh> mesh;
};

}  // namespace Engine
