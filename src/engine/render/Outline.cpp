/*
 * Collects what the running model renderers on and below the object would draw in the color pass,
 * and queues it as a single outline item.
 */
#include "engine/render/Outline.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
const Registered<Outline> registered;
}

void Outline::Describe(Fields& fields) {
    fields.Optional("colors", colors);
    fields.Optional("colorIndex", colorIndex);
    fields.Optional("width", width);
    fields.Optional("throughWalls", throughWalls);
}

void Outline::Submit(DrawQueue& queue) {
    if (queue.pass != DrawQueue::Pass::Color || colors.empty()) return;
    // An index outside the list takes the nearest end: with 3 colours, 5 gives the last. The width
    // becomes a share of the screen's height.
    OutlineItem outline{.color = colors[std::clamp(colorIndex, 0, int(colors.size()) - 1)].ToVec4(),
                        .width = width / Use<Window>().ScreenSize().y,
                        .throughWalls = throughWalls};
    for (auto* renderer : Self().GetAllBelow<ModelRenderer>()) {
        if (!renderer->IsRunning()) continue;
        for (DrawItem& item : renderer->Items(queue)) {
            item.indexCount = std::uint32_t(item.mesh->indices.size());
            // Surfaces that blend get no rim.
            if (item.material.blend == Blend::Opaque) outline.items.push_back(std::move(item));
        }
    }
    // Items returns nothing for models out of view or too small, so the outline may be empty.
    if (!outline.items.empty()) queue.AddOutline(std::move(outline));
}

}  // namespace Engine
