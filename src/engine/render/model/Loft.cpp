/*
 * Builds a coloured triangle mesh from a stack of rings. Skin first finds out whether the rings
 * wind the wrong way and reverses them if so, then has Faces make the side quads and the caps, and
 * last writes vertices for each face with its colour and normal. Faces carry a band, the step
 * between two rings, and a stripe, the step round a ring; both pick the pigment, and the band also
 * limits smoothing. Corners must keep their winding throughout, because normals, volume and
 * triangles all follow from it.
 */
#include "engine/render/model/Loft.h"

#include "engine/render/model/Noise.h"
#include "engine/render/model/Polygon.h"

#include <numeric>

namespace Engine {

namespace {

// About 63 degrees between normals: the sides of an octagonal prism, 45 degrees apart, blend,
// while those of a square one do not.
constexpr float SmoothEdgeCosine = 0.45f;
// A face counts as looking up when its normal is within about 52 degrees of vertical.
constexpr float TopFaceCosine = 0.62f;

struct Corner {
    Vec3 position;
    Vec2 uv;
};

// A flat piece of the skin; its triangles index its own corners, not the vertices of the mesh.
struct Face {
    std::vector<Corner> corners;
    std::vector<std::array<int, 3>> triangles;
    Vec3 normal;
    int band = 0;
    int stripe = 0;
    bool isCap = false;
};

/// Twice the area, along the normal.
Vec3 AreaVector(const std::vector<Corner>& corners) {
    // A fan from the first corner. A unit square gives two cross products of length 1, so 2 in
    // all, and fewer than three corners give zero.
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

bool Coincide(const Corner& a, const Corner& b) {
    const Vec3 gap = a.position - b.position;
    // Compares squared lengths, so corners closer than 0.00001 count as one.
    return glm::dot(gap, gap) < 1e-10f;
}

void AddSide(std::vector<Face>& faces, std::vector<Corner> corners, int band, int stripe) {
    // Where a ring narrows to a point, two corners of the quad merge and a triangle is left.
    // Merging looks at neighbours only, so the last and first corners are compared separately.
    corners.erase(std::unique(corners.begin(), corners.end(), Coincide), corners.end());
    if (Coincide(corners.front(), corners.back())) corners.pop_back();
    const Vec3 area = AreaVector(corners);
    if (glm::length(area) < 1e-9f) return;

    // The area vector of a quad is at right angles to both its diagonals, so the quad is flat when
    // the first edge is at right angles to it too. The test below allows about 1.7 degrees.
    const Vec3 normal = glm::normalize(area);
    if (corners.size() == 3) {
        faces.push_back({corners, {{0, 1, 2}}, normal, band, stripe});
    } else if (std::abs(glm::dot(normal, glm::normalize(corners[1].position - corners[0].position))) < 0.03f) {
        faces.push_back({corners, {{0, 1, 2}, {0, 2, 3}}, normal, band, stripe});
    } else {
        // A twisted quad is lit as the two triangles that it really is.
        AddSide(faces, {corners[0], corners[1], corners[2]}, band, stripe);
        AddSide(faces, {corners[0], corners[2], corners[3]}, band, stripe);
    }
}

void AddCap(std::vector<Face>& faces, Loft::Ring ring, bool reversed, int band) {
    // The first ring is turned round so that its cap looks away from the rest of the solid.
    if (reversed) std::ranges::reverse(ring);
    Face face{.band = band, .isCap = true};
    for (const Vec3& position : ring) face.corners.push_back({position, {}});
    const Vec3 area = AreaVector(face.corners);
    if (glm::length(area) < 1e-9f) return;

    face.normal = glm::normalize(area);
    // For a cap that looks nearly straight up or down, the cross product with Up would shrink
    // towards zero, so Right is used instead.
    const Vec3 across = glm::normalize(std::abs(face.normal.y) > 0.9f ? ProjectOnPlane(Axis::Right, face.normal)
                                                                      : glm::cross(face.normal, Axis::Up));
    // In this order the cross product of across and down is the normal again, so the flattened
    // outline keeps the winding of the ring.
    const Vec3 down = glm::cross(face.normal, across);
    Polygon flat;
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3& position : ring) {
        flat.emplace_back(glm::dot(position, across), glm::dot(position, down));
        extent = {glm::min(extent.min, flat.back()), glm::max(extent.max, flat.back())};
    }
    // Stretches the picture over the cap's extent: 3 in a range from 1 to 5 becomes 0.5.
    for (std::size_t i = 0; i < flat.size(); ++i) face.corners[i].uv = (flat[i] - extent.min) / extent.Size();
    face.triangles = Triangulate(flat);
    faces.push_back(std::move(face));
}

/// How far along the way each point is, from 0 to 1.
std::vector<float> Progress(const std::vector<Vec3>& way) {
    std::vector<float> along{0};
    for (std::size_t i = 1; i < way.size(); ++i) along.push_back(along.back() + glm::distance(way[i - 1], way[i]));
    // The floor prevents a division by zero when the points all coincide. Steps of 1 and 3 give 0,
    // 0.25 and 1.
    const float length = std::max(along.back(), 1e-6f);
    for (float& value : along) value /= length;
    return along;
}

std::vector<Face> Faces(const Loft& loft) {
    const auto& rings = loft.rings;
    // The middle ring sets the horizontal picture coordinates for every ring, so they do not
    // depend on an end that narrows to a point.
    std::vector<Vec3> round = rings[rings.size() / 2];
    round.push_back(round.front());
    std::vector<Vec3> spine;
    spine.reserve(rings.size());
    for (const auto& ring : rings) spine.push_back(ring.front());
    const auto u = Progress(round);
    const auto v = Progress(spine);

    std::vector<Face> faces;
    const int count = int(rings.front().size());
    // The position wraps round at the last corner but u does not: it reaches 1 there, so the
    // closing quad does not run backwards through the picture.
    const auto at = [&](int ring, int i) { return Corner{rings[ring][i % count], {u[i], 1 - v[ring]}}; };
    for (int ring = 0; ring + 1 < int(rings.size()); ++ring) {
        for (int i = 0; i < count; ++i)
            AddSide(faces, {at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i)}, ring, i);
    }
    // A single ring gets the end cap alone, otherwise two faces would lie back to back.
    if (loft.capStart && rings.size() > 1) AddCap(faces, rings.front(), true, 0);
    // The end cap shares the band of the last sides: with four rings, band 2.
    if (loft.capEnd) AddCap(faces, rings.back(), false, std::max(int(rings.size()) - 2, 0));
    return faces;
}

bool IsInsideOut(const Loft& loft) {
    // Only the rings are passed on, so both caps are present by default and the volume is closed
    // even for an open loft.
    const auto faces = Faces({loft.rings});
    // A lone face encloses no volume, so the sign of its normal's summed components decides: one
    // pointing to (0, -1, 0) is turned over.
    if (loft.rings.size() == 1) return !faces.empty() && glm::dot(faces.front().normal, Vec3(1)) < 0;
    const auto addVolume = [](float sum, const Face& face) {
        // Six times the signed volume between the face and the origin; only the sign of the total
        // matters.
        return sum + glm::dot(AreaVector(face.corners), face.corners.front().position);
    };
    return std::accumulate(faces.begin(), faces.end(), 0.0f, addVolume) < 0;
}

Vec3 SmoothNormal(const std::vector<Face>& faces, const Face& face, const Corner& corner) {
    Vec3 sum(0);
    for (const Face& other : faces) {
        // Along the rings only gentle bends are rounded off, so that bevels and steps stay crisp.
        const float limit = other.band == face.band ? SmoothEdgeCosine : 0.8f;
        // The face itself passes this test when it is not a cap, so the sum has at least one
        // normal to start from. Every corner searches all faces, so the time grows with the square
        // of their number.
        if (std::abs(other.band - face.band) <= 1 && !other.isCap && glm::dot(other.normal, face.normal) > limit &&
            std::ranges::any_of(other.corners, [&](const Corner& c) { return Coincide(c, corner); }))
            sum += other.normal;
    }
    return glm::normalize(sum);
}

const Pigment& PigmentOf(const Face& face, const Paint& paint) {
    // The top pigment wins over stripes, and stripes over bands. Caps skip the stripes, so bands
    // must hold at least one pigment even when stripes are set.
    if (paint.top && face.normal.y > TopFaceCosine) return *paint.top;
    if (!paint.stripes.empty() && !face.isCap) return paint.stripes[face.stripe % paint.stripes.size()];
    return paint.bands[face.band % paint.bands.size()];
}

}  // namespace

Mesh Skin(const Loft& loft, const Paint& paint) {
    Loft outwards = loft;
    if (IsInsideOut(loft)) {
        for (auto& ring : outwards.rings) std::ranges::reverse(ring);
    }
    const auto faces = Faces(outwards);

    Bounds bounds;
    for (const auto& ring : loft.rings) {
        for (const Vec3& position : ring) bounds.Add(position);
    }

    Mesh mesh;
    for (const Face& face : faces) {
        const Pigment& pigment = PigmentOf(face, paint);
        // Vertices are not shared between faces, so that each can have its own normal, tone and
        // picture coordinates.
        const auto first = std::uint32_t(mesh.vertices.size());
        const float tone = 1 + paint.vary * Hash(int(first), face.band, paint.seed);
        for (const Corner& corner : face.corners) {
            const float height = InverseLerp(bounds.min.y, bounds.max.y, corner.position.y);
            // With shade 0.4, the bottom keeps 0.6 of its colour and the middle 0.8. A loft
            // without height is not darkened.
            const float depth = bounds.Size().y > 0 ? 1 - height : 0;
            Vertex vertex{.position = corner.position, .uv = corner.uv * paint.tiles};
            vertex.SetNormal(paint.smooth && !face.isCap ? SmoothNormal(faces, face, corner) : face.normal);
            vertex.SetColor(pigment.color * Vec4(Vec3(tone * (1 - paint.shade * depth)), 1 - paint.fade * height));
            vertex.glow = ToByte(pigment.glow);
            vertex.shine = ToByte(pigment.shine);
            mesh.Add(vertex);
        }
        for (const auto& [a, b, c] : face.triangles) mesh.AddTriangle(first + a, first + b, first + c);
    }
    return mesh;
}

}  // namespace Engine
