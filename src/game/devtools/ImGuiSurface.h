#pragma once

#include <memory>

#include "engine/canvas/WidgetPart.h"
#include "engine/render/Texture.h"
#include "game/framework/Namespaces.h"

struct ImGuiContext;

namespace Quorval {

/// Runs Dear ImGui inside a widget that fills the screen: feeds it the pointer, and paints what it draws.
/// No press gets through to what lies behind. ImGui measures in canvas units here, but from the top.
class ImGuiSurface : public WidgetPart {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool Blocks() const override { return true; }

protected:
    /// Makes this frame's ImGui calls.
    virtual void Build() = 0;
    /// The screen point at the middle of the item that was just made.
    Vec2 LastItemCentre() const;

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };

    void FeedPointer(Vec2 screenSize);

    std::unique_ptr<ImGuiContext, ContextDeleter> _context;
    TexturePtr _font;
    /// Where a finger went down since the last frame. It may be up again already.
    std::optional<Vec2> _press;
};

}  // namespace Quorval
