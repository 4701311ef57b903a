/*
 * Turns loose triangles into walkable polygons and finds ways across them. The constructor runs
 * Recast's stages in a fixed order, each fed by the one before: triangles to voxels, voxels to
 * open ground, ground to contours, contours to polygons. It then flags the largest connected group
 * and hands the polygons to Detour. FindPath searches that flagged group alone; while the query
 * pointer is null there is nothing to search, and paths come back empty.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr int CellsPerRadius = 4;
constexpr int CornersPerPolygon = 6;
constexpr int MaxSearchNodes = 4096;
constexpr int MaxPathPolygons = 512;
constexpr unsigned short Reachable = 1;

template <class T>
auto Own(T* pointer, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

void Require(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(std::string("Navigation mesh: could not ") + stage);
}

// Recast counts these limits in voxels, so world lengths are divided by the cell size. The default
// agent, of radius 3.5, gets cells 0.875 wide and 0.175 high: its height of 3 is 17.1 cells,
// rounded up to 18 so that it is not sent under too low a ceiling, and its step of 0.7 is 4 cells.
rcConfig Configure(const Extent& area, const AgentBuild& agent) {
    rcConfig config{};
    config.cs = agent.radius / CellsPerRadius;
    config.ch = config.cs / 5;
    config.walkableHeight = static_cast<int>(std::ceil(agent.height / config.ch));
    config.walkableClimb = static_cast<int>(std::round(agent.maxStep / config.ch));
    config.walkableRadius = CellsPerRadius;
    config.walkableSlopeAngle = agent.maxSlope;
    config.maxEdgeLen = 8 * CellsPerRadius;
    config.maxSimplificationError = 1.1f;
    config.minRegionArea = 64;
    config.mergeRegionArea = 400;
    rcVcopy(config.bmin, &area.min.x);
    rcVcopy(config.bmax, &area.max.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Triangles share no corners here, so the indices just count up. Those too steep keep RC_NULL_AREA
// but are rasterised all the same, since they still block the way. `corners` must not be empty,
// because its front is read.
auto FindWalkableGround(rcContext& context, const rcConfig& config, std::span<const Vec3> corners) {
    const int triangles = static_cast<int>(corners.size() / 3);
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(triangles, RC_NULL_AREA);
    const float* coordinates = &corners.front().x;
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, coordinates, triangles * 3, indices.data(), triangles,
                            areas.data());

    auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch) &&
                rcRasterizeTriangles(&context, coordinates, areas.data(), triangles, *solid, config.walkableClimb),
            "rasterise the world");
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Erosion pulls the edges in by the agent's radius, so that a path for a mere point keeps its
    // body clear of walls. It has to precede the distance field, from which the regions are then
    // grown.
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *ground) &&
                rcErodeWalkableArea(&context, config.walkableRadius, *ground) &&
                rcBuildDistanceField(&context, *ground) &&
                rcBuildRegions(&context, *ground, 0, config.minRegionArea, config.mergeRegionArea),
            "divide the ground");
    return ground;
}

// Fans out from corner 0 and sums cross products, seen from above and in cells. That is twice the
// true area, a 10 by 10 square giving 100 + 100 = 200, which serves as well for comparing islands.
float PolygonArea(const rcPolyMesh& mesh, const unsigned short* polygon) {
    const auto corner = [&](int i) { return Vec2(mesh.verts[polygon[i] * 3], mesh.verts[polygon[i] * 3 + 2]); };
    float area = 0;
    for (int i = 2; i < mesh.nvp && polygon[i] != RC_MESH_NULL_IDX; ++i) {
        const Vec2 a = corner(i - 1) - corner(0), b = corner(i) - corner(0);
        area += std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

void MarkLargestIsland(rcPolyMesh& mesh) {
    std::vector<bool> seen(mesh.npolys);
    std::vector<int> largest;
    float largestArea = 0;
    for (int start = 0; start < mesh.npolys; ++start) {
        if (seen[start]) continue;
        seen[start] = true;
        std::vector<int> island{start};
        float area = 0;
        // `island` is both the result and the queue of a flood fill: it grows while it is walked,
        // hence the index instead of an iterator.
        for (size_t i = 0; i < island.size(); ++i) {
            const unsigned short* polygon = mesh.polys + island[i] * mesh.nvp * 2;
            area += PolygonArea(mesh, polygon);
            for (const int neighbour : std::span(polygon + mesh.nvp, mesh.nvp)) {
                // An edge without a neighbour holds a number above the polygon indices, so the
                // first test skips it.
                if (neighbour >= mesh.npolys || seen[neighbour]) continue;
                seen[neighbour] = true;
                island.push_back(neighbour);
            }
        }
        if (area > largestArea) {
            largestArea = area;
            largest = std::move(island);
        }
    }
    std::fill_n(mesh.flags, mesh.npolys, 0);
    for (const int polygon : largest) mesh.flags[polygon] = Reachable;
}

void Load(dtNavMesh& mesh, const rcPolyMesh& polygons, const AgentBuild& agent) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = agent.height;
    params.walkableRadius = agent.radius;
    params.walkableClimb = agent.maxStep;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it.
    Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
            "load the polygons");
}

struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Place Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, const Vec3& point) {
    Place place;
    // A small box keeps the usual search cheap; a wider one is tried only when it finds no
    // polygon. With the mesh 25 units off along x, the box of 8 misses it and that of 40 can reach
    // it.
    for (const float reach : {8.f, 40.f, 1000.f}) {
        const Vec3 halfSize(reach);
        query.findNearestPoly(&point.x, &halfSize.x, &filter, &place.polygon, &place.point.x);
        if (place.polygon) break;
    }
    return place;
}

}  // namespace

NavigationMesh::NavigationMesh(std::span<const Vec3> corners, const Extent& area, const AgentBuild& agent)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(nullptr, dtFreeNavMeshQuery) {
    if (corners.empty()) return;
    rcContext context(false);
    const rcConfig config = Configure(area, agent);
    const auto ground = FindWalkableGround(context, config, corners);

    auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildContours(&context, *ground, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
                rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *polygons),
            "trace the polygons");
    // Detour refuses to build from no polygons, so ground without them ends here, as a mesh
    // without paths, instead of throwing.
    if (polygons->npolys == 0) return;

    MarkLargestIsland(*polygons);
    Load(*mesh, *polygons, agent);
    // The query keeps a plain pointer to the mesh. Being the later member it is destroyed first,
    // an order to preserve.
    query.reset(dtAllocNavMeshQuery());
    Require(dtStatusSucceed(query->init(mesh.get(), MaxSearchNodes)), "prepare the search");
}

std::vector<Vec3> NavigationMesh::FindPath(const Vec3& from, const Vec3& to) const {
    if (!query) return {};
    dtQueryFilter filter;
    filter.setIncludeFlags(Reachable);
    const Place start = Nearest(*query, filter, from), end = Nearest(*query, filter, to);
    if (!start.polygon || !end.polygon) return {};

    std::array<dtPolyRef, MaxPathPolygons> corridor;
    int polygons = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor.data(), &polygons,
                    MaxPathPolygons);
    if (polygons == 0) return {};

    // Polygons in a row share one edge fewer than their number, and each edge adds at most one
    // corner to the two ends: 5 polygons need up to 6 of the 7 places.
    std::vector<Vec3> path(polygons + 2);
    int count = 0;
    query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygons, &path.front().x, nullptr, nullptr,
                            &count, static_cast<int>(path.size()));
    path.resize(count);
    return path;
}

}  // namespace Engine
