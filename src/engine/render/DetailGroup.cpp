/*
 * Picks how detailed a group of models should be from its height on the screen. Level measures the
 * models below once and passes their size to LevelFor, which needs no group and can serve any
 * position and size.
 */
#include "engine/render/DetailGroup.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<DetailGroup> registered;

}  // namespace

void DetailGroup::Describe(Fields& fields) {
    fields.Optional("transitionHeights", transitionHeights);
}

std::optional<int> DetailGroup::Level(const DrawQueue& queue) {
    // Measured on the first call and then kept, so models added or scaled later do not count.
    if (!_size) {
        Bounds bounds;
        for (const auto* renderer : Self().GetAllBelow<ModelRenderer>()) bounds.Add(renderer->WorldBounds());
        _size = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    }
    return LevelFor(queue, Self().Position(), *_size, transitionHeights);
}

std::optional<int> DetailGroup::LevelFor(const DrawQueue& queue, Vec3 position, float size, const Heights& heights) {
    const float height = queue.ScreenHeight(position, size);
    // The first threshold met wins, so the heights should fall: with 0.5 then 0.2, a height of 0.3
    // gives level 1.
    const auto level = std::ranges::find_if(heights, [&](float least) { return height >= least; });
    // Below every threshold there is no level, not even the distant one.
    if (level == heights.end()) return std::nullopt;
    // Small things, such as a pickup, stay whole until they are far off as well.
    const bool distant =
        queue.ScreenHeight(position, std::max(size, 5.0f)) * queue.quality.detailReach < queue.quality.distantHeight;
    return distant ? DistantLevel : int(level - heights.begin());
}

}  // namespace Engine
