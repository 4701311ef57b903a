#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"

union SDL_Event;

namespace Engine {

/// The game's window and its graphics context. With drawing off there is neither, and only the size remains.
/// F11 switches full screen, minimising pauses the game, and closing the window quits it.
class Window : public Module {
public:
    /// Throws when there is no display, or no OpenGL ES 3 on it.
    Window();
    ~Window() override;

    /// All that the system reports, at the start of each frame.
    Signal<const SDL_Event&> events;

    /// In pixels.
    glm::ivec2 Size() const { return _size; }
    /// Pixels for each unit of the positions in mouse events.
    float Density() const { return _density; }
    /// Pixels for each screen unit. Widgets, fingers and cameras all measure in screen units, from the bottom left
    /// corner, and the window is at least 1280 of them wide and 720 high.
    float Scale() const;
    Vec2 ScreenSize() const { return Vec2(_size) / Scale(); }
    /// As the display reports it; 0 when there is no display or it does not say.
    float DotsPerInch() const;
    void Resize(glm::ivec2 size);

    /// Whether there is a window on a display.
    bool IsShown() const;
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    /// Hides the pointer and reports its movement without ever reaching an edge.
    void SetPointerCaptured(bool captured);
    void SetClipboardText(const std::string& text);
    /// Shows what was drawn. Called on the thread that holds the graphics context.
    void Present();
    /// Makes the graphics context current on the calling thread, or lets it go there. It is current on one thread at
    /// a time, at first the one that made the window.
    void HoldContext(bool held);
    /// Lets the context go on a thread that ends next, with what the system kept for that thread.
    void LeaveContextThread();

    void BeginFrame() override;
    int Order() const override { return -1000; }

private:
    struct Native;

    void Handle(const SDL_Event& event);
    void Measure();

    std::unique_ptr<Native> _native;
    glm::ivec2 _size;
    float _density = 1;
};

}  // namespace Engine
