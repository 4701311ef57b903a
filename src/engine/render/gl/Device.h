#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/frame/SceneFrame.h"

namespace Engine::Gl {

/// The graphics card, as the rest of the renderer sees it. Needs a current context for its whole life.
class Device {
public:
    /// With `offscreen` the screen is a buffer of its own, which takes any size, instead of the window.
    explicit Device(bool offscreen);
    ~Device();

    /// Whether the processor does the drawing. Asked of the driver once, so that any thread may ask it.
    bool IsSoftware() const { return _software; }

    void DrawScreen(const SceneFrame* scene, const DrawList& overlay, glm::ivec2 size);
    /// What `DrawScreen` drew last, until the window shows it.
    TexturePtr ReadScreen(glm::ivec2 size);
    /// Draws a scene into a new texture, with smooth edges.
    TexturePtr DrawToTexture(const SceneFrame& scene, glm::ivec2 size);
    /// Waits until all that was asked for is drawn.
    void Finish();

private:
    struct State;

    void DrawScene(const SceneFrame& scene, unsigned screen, glm::ivec2 size);

    std::unique_ptr<State> _state;
    bool _software;
};

}  // namespace Engine::Gl
