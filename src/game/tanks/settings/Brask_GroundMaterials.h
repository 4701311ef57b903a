#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Collider;
}

namespace Quorval {

/// How tracks behave on each kind of ground.
struct Brask_GroundMaterials {
    struct Friction {
        std::string groundMaterial;
        float forwardStiffness = 1;
        float sidewaysStiffness = 1;
        /// The wheels' damping at full throttle, and at none.
        float minimumDamp = 0;
        float maximumDamp = 0;
        Asset<Template> groundParticles;

        void Describe(Fields& fields);
    };

    /// The first also gives the damping on unlisted ground, and the dust everywhere.
    std::vector<Friction> frictions;
    /// On `terrainPhysicMaterial` the paint under a wheel then picks the entry, through `terrainSplatMapIndex`.
    bool useTerrainSplatMapForGroundFrictions = false;
    std::string terrainPhysicMaterial;
    std::vector<int> terrainSplatMapIndex;
    /// Tanks farther than this from the camera raise no dust.
    float wheelsParticlesEnableRadius = 100;

    static Asset<Brask_GroundMaterials> Instance();
    void Describe(Fields& fields);

    /// Null for unlisted ground.
    const Friction* Find(const Collider& ground, Vec3 point) const;
};

}  // namespace Quorval
