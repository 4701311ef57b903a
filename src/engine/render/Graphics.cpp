#include "engine/render/Graphics.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Device.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace Engine {

Graphics::Graphics() {
    // The window first, so that its context outlives the device.
    const Window& window = Use<Window>();
    if (Runtime::Options().drawing) _device = std::make_unique<Gl::Device>(!window.IsShown());
    _quality = RecommendedQuality();
}

Graphics::~Graphics() = default;

void Graphics::SetQuality(int level) {
    _quality = std::clamp(level, 0, int(QualityLevels.size()) - 1);
}

int Graphics::RecommendedQuality() const {
    return _device && _device->IsSoftware() ? 0 : 1;
}

void Graphics::Show(Drawable& drawable) {
    if (IsDrawing()) _drawables.emplace_back(drawable);
}

void Graphics::Hide(Drawable& drawable) {
    std::erase(_drawables, &drawable);
}

SceneFrame Graphics::Collect(const Camera& camera) const {
    const Environment* environment = Environment::Current();
    const Lighting lighting = environment ? environment->GetLighting() : Lighting{};
    const Quality quality = environment ? environment->Adjust(QualityLevels[_quality]) : QualityLevels[_quality];
    const View view = camera.GetView();

    SceneFrame frame =
        BeginSceneFrame(view, lighting, quality, view.position + view.Forward() * (quality.shadowRange * 0.65f));
    frame.background = Vec4(lighting.fog, 1);
    const auto fill = [&](DrawQueue& queue) {
        queue.terrain = Terrain::Current();
        queue.time = Clock::Time();
        for (const auto& drawable : _drawables) {
            if (drawable && camera.Shows(drawable->Self().Layer()))
                Log::Guarded("drawing", [&] { drawable->Submit(queue); });
        }
        queue.Sort();
    };
    fill(frame.color);
    if (frame.shadows) fill(*frame.shadows);
    return frame;
}

void Graphics::DrawScreen() {
    _overlay.Clear();
    overlay.Emit(_overlay);

    const glm::ivec2 size = Use<Window>().Size();
    const Camera* camera = Camera::Main();
    if (!camera || _overlay.CoversScene()) {
        _statistics = {};
        _device->DrawScreen(nullptr, _overlay, size);
        return;
    }
    const SceneFrame frame = Collect(*camera);
    _statistics = {frame.color.TriangleCount(), frame.color.Items().size()};
    _device->DrawScreen(&frame, _overlay, size);
}

void Graphics::Draw() {
    if (!IsDrawing() || Runtime::IsPaused()) return;
    DrawScreen();
    Use<Window>().Present();
}

TexturePtr Graphics::Screenshot() {
    if (!IsDrawing()) throw std::runtime_error("There is no screenshot with drawing off");
    DrawScreen();
    return _device->ReadScreen(Use<Window>().Size());
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
    ImageFiles::Save(*Screenshot(), file);
}

TexturePtr Graphics::DrawToTexture(SceneFrame& frame, glm::ivec2 size) {
    if (!IsDrawing()) return std::make_shared<Texture>(1, 1, PixelFormat::Rgba);
    frame.color.Sort();
    return _device->DrawToTexture(frame, size);
}

void Graphics::Finish() {
    if (IsDrawing()) _device->Finish();
}

}  // namespace Engine
