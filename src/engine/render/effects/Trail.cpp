/*
 * Remembers where an object has been and draws a ribbon through those points. `OnLateUpdate` adds
 * points at the front and drops old ones from the back; `Submit` works on a copy, headed by the
 * present position, so that the ribbon reaches the object between two points. Points are stamped
 * with `Clock::Time` and aged by the queue's `time`, so the two must run on the same clock.
 */
#include "engine/render/effects/Trail.h"

#include "engine/core/Clock.h"
#include "engine/render/frame/DrawQueue.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
const Registered<Trail> registered;
}

void Trail::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("width", width);
    fields.Optional("colors", colors);
    fields.Optional("tint", tint);
    fields.Optional("picture", picture);
    fields.Optional("blend", blend);
    fields.Optional("spacing", spacing);
    fields.Optional("onGround", onGround);
}

void Trail::OnEnable() {
    Drawable::OnEnable();
    // Otherwise the ribbon would stretch from where the object was disabled to where it is now.
    Clear();
}

void Trail::OnLateUpdate() {
    const float now = Clock::Time();
    if (_points.empty() || glm::distance(_points.front().position, Self().Position()) >= spacing)
        _points.push_front({Self().Position(), now});
    // One point past its time is kept, for the tail to fade out towards.
    while (_points.size() > 1 && now - _points[_points.size() - 2].madeAt > time) _points.pop_back();
}

void Trail::Submit(DrawQueue& queue) {
    if (queue.pass != DrawQueue::Pass::Color || time <= 0 || _points.empty()) return;
    std::vector<Point> way(_points.begin(), _points.end());
    // A point almost on top of the newest one is left out, as the two would give no clear
    // direction.
    if (glm::distance(way.front().position, Self().Position()) > 0.01f)
        way.insert(way.begin(), {Self().Position(), queue.time});
    Bounds bounds;
    for (const Point& point : way) bounds.Add(point.position);
    if (way.size() < 2 || !queue.Sees({bounds.min - width.x, bounds.max + width.x})) return;

    for (std::size_t i = 0; i < way.size(); ++i) {
        const Vec3 position = way[i].position;
        // From the next older point to the next newer one, which evens out bends. At the ends the
        // point itself stands in for the missing neighbour.
        const Vec3 along = way[i == 0 ? 0 : i - 1].position - way[std::min(i + 1, way.size() - 1)].position;
        // 0 at the head and 1 at the tail, clamped for the point kept past its time. With a `time`
        // of 0.5, a point 0.2 seconds old has age 0.4 and, at the default widths, is 0.18 wide.
        const float age = Clamp01((queue.time - way[i].madeAt) / time);
        const Vec3 across = Normalized(glm::cross(along, onGround ? Axis::Up : queue.view.position - position));
        for (const float side : {-0.5f, 0.5f}) {
            Vertex vertex{position + across * (side * Lerp(width.x, width.y, age)), {age, side + 0.5f}};
            // Both edges take their own height, so the ribbon tilts with the ground.
            if (onGround && queue.terrain) vertex.position.y = queue.terrain->HeightAt(vertex.position) + 0.05f;
            vertex.SetColor(colors.At(age).ToVec4());
            queue.Stream().Add(vertex);
        }
    }
    queue.Stream().JoinGrid(2, int(way.size()));
    queue.AddStreamed({.material = {picture, blend, true},
                       .tint = tint.ToVec4(),
                       .unlit = true,
                       .stage = onGround ? DrawStage::Decal : DrawStage::Transparent},
                      bounds.Center());
}

}  // namespace Engine
