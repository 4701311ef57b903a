/*
 * Collects what one pass draws, then orders and merges it. `Add` and `AddStreamed` both end in
 * `Push`, which drops items that would show nothing and fills in stage, distance and picture
 * offset; `time` must therefore be set before items are added. Streamed items share one mesh and
 * own a range of its indices, so what one caller writes must be closed by `AddStreamed` before
 * another writes.
 */
#include "engine/render/frame/DrawQueue.h"

#include <algorithm>
#include <utility>

namespace Engine {

DrawQueue::DrawQueue(Pass pass, const View& view, const Mat4& worldToClip, const Quality& quality,
                     const Lighting& lighting)
    : pass(pass),
      view(view),
      worldToClip(worldToClip),
      quality(quality),
      lighting(lighting),
      _frustum(worldToClip),
      _heightAtOneMetre(view.HeightAt(1)) {}

float DrawQueue::ScreenHeight(Vec3 position, float size) const {
    // The lower limit prevents a division by zero at the eye itself. With a 60 degree view,
    // something 1.15 tall and 10 away covers 0.1.
    return size / std::max(view.HeightAt(glm::distance(position, view.position)), 1e-3f);
}

float DrawQueue::DetailDistance(const Bounds& bounds) const {
    // Without perspective, distance does not change how large things look.
    if (view.orthographicHeight > 0) return 0;
    return bounds.DistanceTo(view.position) * _heightAtOneMetre / quality.detailReach;
}

void DrawQueue::Add(DrawItem item) {
    const Bounds bounds = item.mesh->bounds.Transformed(item.matrix);
    if (!Sees(bounds)) return;
    // `faces` brings its own indices but uses the vertices of `mesh`, which also gives the bounds
    // for culling.
    item.indexCount = std::uint32_t((item.faces ? item.faces : item.mesh)->indices.size());
    Push(std::move(item), bounds.Center());
}

// Does not cull, so callers test `Sees` themselves before they write to the stream.
void DrawQueue::AddStreamed(DrawItem item, Vec3 center) {
    // The old end of the stream becomes the start of this item: with 6 indices queued before and
    // 30 there now, it gets 24 from index 6. The mark moves even if `Push` drops the item, so its
    // triangles do not pass to the next one.
    item.firstIndex = std::exchange(_streamQueued, std::uint32_t(_stream.indices.size()));
    item.indexCount = _streamQueued - item.firstIndex;
    Push(std::move(item), center);
}

void DrawQueue::Push(DrawItem item, Vec3 center) {
    // Must come before `opaque` is worked out: a see-through tint also moves the item out of the
    // solid stage and out of the shadow pass.
    if (item.material.blend == Blend::Opaque && item.tint.w < 1) item.material.blend = Blend::Alpha;
    const bool opaque = item.material.blend == Blend::Opaque;
    if (item.indexCount == 0 || item.tint.w <= 0 || (pass == Pass::Shadow && !opaque)) return;

    item.stage = item.stage.value_or(opaque ? DrawStage::Solid : DrawStage::Transparent);
    item.distance = glm::distance(center, view.position);
    item.uvOffset = glm::fract(item.uvOffset + item.material.scroll * time);
    // Made here, on the game's thread, so that the renderer finds it made.
    if (item.material.picture) item.material.picture->SurfaceTexture();
    _items.push_back(std::move(item));
}

// Sorts by stage and then by distance: solid things and ground near first, transparent ones far
// first so that they blend over what is behind them. Sky and decals have equal keys, and the
// stable sort leaves them in the order of adding, which keeps neighbours in the stream together
// for the joining below.
void DrawQueue::Sort() {
    const auto order = [](const DrawItem& item) {
        switch (*item.stage) {
            case DrawStage::Solid:
            case DrawStage::Ground: return std::pair(*item.stage, item.distance);
            case DrawStage::Transparent: return std::pair(*item.stage, -item.distance);
            default: return std::pair(*item.stage, 0.0f);
        }
    };
    std::ranges::stable_sort(_items, {}, order);

    // Streamed items that follow each other in the stream and share every setting draw as one: the blob shadows of
    // many tanks, or the decals of many shots, cost one call.
    const auto joins = [](const DrawItem& a, const DrawItem& b) {
        return !a.mesh && !b.mesh && a.firstIndex + a.indexCount == b.firstIndex && a.stage == b.stage &&
               a.material == b.material && a.matrix == b.matrix && a.tint == b.tint && a.uvOffset == b.uvOffset &&
               a.sun == b.sun && a.unlit == b.unlit && a.fogged == b.fogged && a.ground == b.ground;
    };
    std::vector<DrawItem> joined;
    joined.reserve(_items.size());
    for (DrawItem& item : _items) {
        // Compared with the last joined item, whose range has already grown, so a whole run folds
        // into one.
        if (!joined.empty() && joins(joined.back(), item))
            joined.back().indexCount += item.indexCount;
        else
            joined.push_back(std::move(item));
    }
    _items = std::move(joined);
}

std::size_t DrawQueue::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& item : _items) indices += item.indexCount;
    return indices / 3;
}

}  // namespace Engine
