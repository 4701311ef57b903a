#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"

#include <array>
#include <filesystem>
#include <functional>

namespace Engine {

class Camera;
class Drawable;
class Window;
struct SceneFrame;

namespace Gl {
class Device;
class DriverThread;
}  // namespace Gl

/// Draws each frame: the scene through the main camera, then the overlay. With drawing off it only keeps its settings.
/// What a frame shows is collected on the game's thread and drawn on a thread of its own, while the game goes on with
/// the next frame.
class Graphics : public Module {
public:
    struct Statistics {
        std::size_t triangles = 0;
        std::size_t drawCalls = 0;
    };

    Graphics();
    ~Graphics() override;

    /// Asked in each drawn frame for the flat triangles over the scene; later listeners draw on top.
    Signal<DrawList&> overlay;

    bool IsDrawing() const { return _device != nullptr; }

    /// 0 (lowest) to 2; other values are clamped.
    void SetQuality(int level);
    int GetQuality() const { return _quality; }
    /// The lowest where the processor does the drawing, else the middle one.
    int RecommendedQuality() const;

    /// Draws the game as it is now. Both throw when drawing is off.
    TexturePtr Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);
    /// Blank when drawing is off.
    TexturePtr DrawToTexture(SceneFrame& frame, glm::ivec2 size);

    /// Of the 3D scene in the last drawn frame, without its shadow pass.
    const Statistics& LastFrame() const { return _statistics; }
    /// Waits until every frame handed over is drawn to its last pixel, so that drawing can be timed.
    void Finish();
    /// Runs `work` on the thread that holds the graphics context, once the frames handed over are drawn, and waits
    /// for it. Only there may the graphics driver be called.
    void WithContext(const std::function<void()>& work);

    void Show(Drawable& drawable);
    void Hide(Drawable& drawable);

    void Draw() override;
    int Order() const override { return 1000; }

private:
    /// All that one frame on the screen shows.
    struct Screen;

    std::shared_ptr<const Screen> Prepare();
    void DrawOnContext(const Screen& screen);
    SceneFrame Collect(const Camera& camera) const;

    Window& _window;
    std::unique_ptr<Gl::Device> _device;
    std::unique_ptr<Gl::DriverThread> _thread;
    std::vector<Ref<Drawable>> _drawables;
    /// One is filled while the other may still be drawn.
    std::array<DrawList, 2> _overlays;
    std::size_t _nextOverlay = 0;
    Statistics _statistics;
    int _quality = 0;
};

}  // namespace Engine
