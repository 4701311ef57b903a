/*
 * Lays small grids of vertices over the ground and queues them as decals. The vertices go into the
 * queue's stream already in world space, and each is dropped onto the terrain by itself, so a
 * shape follows the ground as finely as its grid. Both functions return before they touch the
 * stream if nothing is to be drawn, since whatever is left in it would go to the next
 * `AddStreamed` call.
 */
#include "engine/render/effects/GroundPatch.h"

#include "engine/render/terrain/Terrain.h"

namespace Engine {

namespace {

constexpr float Lift = 0.06f;
constexpr float PatchCell = 2.5f;
constexpr float BlobEdge = 0.55f;
constexpr float BlobFadeHeight = 12;
const Vec4 BlobColor{0.03f, 0.04f, 0.1f, 0.5f};

// On terrain the point's own height is replaced, not added to. Without terrain the point keeps its
// height, plus a centimetre.
Vec3 Drape(const DrawQueue& queue, Vec3 point) {
    return queue.terrain ? Vec3(point.x, queue.terrain->HeightAt(point) + Lift, point.z) : point + Vec3(0, 0.01f, 0);
}

}  // namespace

void AddGroundPatch(DrawQueue& queue, DrawItem item, const Mat4& pose, Vec2 size) {
    const Vec3 center = Drape(queue, pose[3]);
    // Half the diagonal, with the scale of the pose taken from the lengths of its x and z columns.
    // An unscaled 6 by 8 patch gives 5.
    const float reach = glm::length(size * Vec2(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[2])))) / 2;
    if (queue.pass != DrawQueue::Pass::Color || !queue.Sees({center - reach, center + reach})) return;

    // A reach of 5 gives 1.4 * 5 / 2.5 = 2.8, so 3 cells each way. From the limit of 16 on, larger
    // patches get larger cells.
    const int cells = queue.terrain ? std::clamp(CeilToInt(1.4f * reach / PatchCell), 1, 16) : 1;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 share = Vec2(x, z) / float(cells);
            const Vec2 local = (share - 0.5f) * size;
            queue.Stream().Add({Drape(queue, pose * Vec4(local.x, 0, local.y, 1)), {share.x, 1 - share.y}});
        }
    }
    queue.Stream().JoinGrid(cells + 1, cells + 1);
    item.stage = DrawStage::Decal;
    queue.AddStreamed(std::move(item), center);
}

void AddBlobShadow(DrawQueue& queue, const Bounds& box, const Mat4& pose, float strength) {
    if (box.IsEmpty()) return;
    const Vec3 foot = pose * Vec4(box.Center().x, box.min.y, box.Center().z, 1);
    // How far the box's underside is above the ground: the shadow thins out with it, to half at 6
    // and to nothing at 12.
    const float gap = foot.y - Drape(queue, foot).y;
    const Vec3 awayFromSun = -Flat(queue.lighting.toSun) * (queue.terrain ? box.Size().y * 0.55f : 0);
    // The strength goes into the vertices, so that all blobs share one look and draw together.
    const float alpha = strength * Clamp01(1 - gap / BlobFadeHeight);
    if (alpha <= 0 || queue.pass != DrawQueue::Pass::Color) return;
    const Vec3 half = box.Size() / 2.0f;
    // Held below the half widths, so that the five lines stay in rising order. A half width of 1
    // gives an edge of 0.4 and lines at -1.4, -0.6, 0, 0.6 and 1.4.
    const float edge = std::min({BlobEdge, half.x * 0.4f, half.z * 0.4f});

    // Five lines each way: the outer ones are clear, which gives the soft rim.
    const auto line = [&](int i, float reach) {
        return std::array{-reach - edge, edge - reach, 0.0f, reach - edge, reach + edge}[i];
    };
    for (int z = 0; z < 5; ++z) {
        for (int x = 0; x < 5; ++x) {
            // With w = 0 the pose turns and scales the offset without moving it; `foot` then puts
            // it in place.
            Vec3 point = Vec3(pose * Vec4(line(x, half.x), 0, line(z, half.z), 0)) + foot;
            // Stretched away from the sun, so that the side towards it stays under the object.
            point += awayFromSun * (glm::dot(point - foot, awayFromSun) > 0 ? 1.3f : 0.3f);
            Vertex vertex{Drape(queue, point)};
            vertex.SetColor(BlobColor * Vec4(1, 1, 1, x % 4 == 0 || z % 4 == 0 ? 0 : alpha));
            queue.Stream().Add(vertex);
        }
    }
    queue.Stream().JoinGrid(5, 5);
    queue.AddStreamed({.material = {.blend = Blend::Alpha, .twoSided = true}, .unlit = true, .stage = DrawStage::Decal},
                      foot);
}

}  // namespace Engine
