#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"

#include <filesystem>

namespace Engine {

class Camera;
class Drawable;
struct SceneFrame;

namespace Gl {
class Device;
}

/// Draws each frame: the scene through the main camera, then the overlay. With drawing off it only keeps its settings.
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
    /// Waits for the graphics card, so that a frame can be timed.
    void Finish();

    void Show(Drawable& drawable);
    void Hide(Drawable& drawable);

    void Draw() override;
    int Order() const override { return 1000; }

private:
    void DrawScreen();
    SceneFrame Collect(const Camera& camera) const;

    std::unique_ptr<Gl::Device> _device;
    std::vector<Ref<Drawable>> _drawables;
    DrawList _overlay;
    Statistics _statistics;
    int _quality = 0;
};

}  // namespace Engine
