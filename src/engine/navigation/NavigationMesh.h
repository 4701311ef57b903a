#pragma once

#include "engine/physics/Pose.h"

#include <memory>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// The size and agility of whatever is to travel on a navigation mesh.
struct AgentBuild {
    float radius = 3.5f;
    float height = 3;
    float maxSlope = 32;  ///< degrees
    float maxStep = 0.7f;
};

/// The ground that an agent can reach, as polygons. Only the largest connected area is kept, so roofs and the insides
/// of solid things never attract a path.
class NavigationMesh {
public:
    /// `corners` holds the world's triangles, three corners each; those outside `area` are left out.
    NavigationMesh(std::span<const Vec3> corners, const Extent& area, const AgentBuild& agent);

    /// The corners of the shortest way between the reachable points nearest to `from` and `to`; empty without one.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace Engine
