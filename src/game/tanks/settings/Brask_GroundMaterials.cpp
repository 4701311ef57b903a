/*
 * Loads the table of ground frictions and finds the entry for a piece of ground, by the terrain's
 * paint where that is switched on and otherwise by the collider's material.
 */
#include "game/tanks/settings/Brask_GroundMaterials.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace Quorval {

void Brask_GroundMaterials::Friction::Describe(Fields& fields) {
    fields.Required("groundMaterial", groundMaterial);
    fields.Optional("forwardStiffness", forwardStiffness);
    fields.Optional("sidewaysStiffness", sidewaysStiffness);
    fields.Optional("minimumDamp", minimumDamp);
    fields.Optional("maximumDamp", maximumDamp);
    fields.Optional("groundParticles", groundParticles);
}

Asset<Brask_GroundMaterials> Brask_GroundMaterials::Instance() {
    return Resources::Load<Brask_GroundMaterials>("Brask Assets/Brask_GroundMaterials");
}

void Brask_GroundMaterials::Describe(Fields& fields) {
    fields.Required("frictions", frictions);
    fields.Optional("useTerrainSplatMapForGroundFrictions", useTerrainSplatMapForGroundFrictions);
    fields.Optional("terrainPhysicMaterial", terrainPhysicMaterial);
    fields.Optional("terrainSplatMapIndex", terrainSplatMapIndex);
    fields.Optional("wheelsParticlesEnableRadius", wheelsParticlesEnableRadius);
}

// Returns null if no entry has the ground's material. The pointer leads into frictions, so it
// holds only while that vector is unchanged.
const Brask_GroundMaterials::Friction* Brask_GroundMaterials::Find(const Collider& ground, Vec3 point) const {
    if (useTerrainSplatMapForGroundFrictions && ground.Material() == terrainPhysicMaterial) {
        const int paint = ground.PaintAt(point);
        // With a terrainSplatMapIndex of {0, 3, 1}, paint 2 gives frictions[1]. Paint outside that
        // list falls through to the search by material.
        if (paint >= 0 && paint < std::ssize(terrainSplatMapIndex)) return &frictions.at(terrainSplatMapIndex[paint]);
    }
    const auto match = std::ranges::find(frictions, ground.Material(), &Friction::groundMaterial);
    return match == frictions.end() ? nullptr : &*match;
}

}  // namespace Quorval
