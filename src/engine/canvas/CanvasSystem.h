#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Module.h"

namespace Engine {

class Atlas;
class Canvas;
class DrawList;
class Object;

/// Arranges, hit-tests and draws every canvas. Only drawing needs a graphics context.
class CanvasSystem : public Module {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    void Add(Canvas& canvas);
    /// Those that are running, back to front.
    std::vector<Canvas*> Canvases() const;

    /// The frontmost widget that stops the pointer at that screen point, or null.
    Object* HitTest(Vec2 point) const { return HitTest(point, nullptr); }
    /// Whether the pointer gets through to the object's widget, or to something below it, at that point.
    bool Reaches(const Object& object, Vec2 point) const;

    void Paint(DrawList& list);

private:
    void EndFrame() override;
    Object* HitTest(Vec2 point, const Object* alsoBlocking) const;

    std::vector<Ref<Canvas>> canvases;
    std::unique_ptr<Atlas> atlas;
};

}  // namespace Engine
