/*
 * Turns the scene and the overlay into finished frames and passes them to a driver thread, which
 * alone holds the graphics context. Prepare runs on the caller's thread: it fills one of two
 * overlay lists and, if needed, collects the scene into a Screen. Draw posts that Screen and
 * returns to the game, while Screenshot, DrawToTexture, Finish and WithContext wait for their work
 * on the driver thread. With drawing off there is neither thread nor device, so each entry point
 * checks for that first.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/DriverThread.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace Engine {

struct Graphics::Screen {
    std::optional<SceneFrame> scene;
    // Points into _overlays, so it holds this frame's triangles only until Prepare takes the same
    // list again.
    const DrawList* overlay = nullptr;
    glm::ivec2 size{};
};

// The window first, so that its context outlives the device.
Graphics::Graphics() : _window(Use<Window>()) {
    if (Runtime::Options().drawing) {
        // The context is let go here before the new thread takes it, since it can be current on
        // only one thread at a time.
        _window.HoldContext(false);
        _thread = std::make_unique<Gl::DriverThread>([this] { _window.HoldContext(true); },
                                                     [this] { _window.LeaveContextThread(); });
        _thread->Run([&] { _device = std::make_unique<Gl::Device>(!_window.IsShown()); });
    }
    // Comes after the device is made, because the recommendation asks it; without a device it is
    // 1.
    _quality = RecommendedQuality();
}

Graphics::~Graphics() {
    if (!_thread) return;
    // The driver's objects go while their context is still held.
    try {
        _thread->Run([&] { _device.reset(); });
    } catch (const std::exception& failure) {
        // An exception that left the destructor would end the program, so it is only logged.
        Log::Error("Drawing failed: {}", failure.what());
    }
    // The thread must be gone before this one takes the context back.
    _thread.reset();
    _window.HoldContext(true);
}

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
    // Does nothing for a drawable that was never added, as when drawing is off.
    std::erase(_drawables, &drawable);
}

SceneFrame Graphics::Collect(const Camera& camera) const {
    const Environment* environment = Environment::Current();
    const Lighting lighting = environment ? environment->GetLighting() : Lighting{};
    const Quality quality = environment ? environment->Adjust(QualityLevels[_quality]) : QualityLevels[_quality];
    const View view = camera.GetView();

    // The last argument is a point ahead of the eye: a shadowRange of 100 puts it 65 along the
    // view.
    SceneFrame frame =
        BeginSceneFrame(view, lighting, quality, view.position + view.Forward() * (quality.shadowRange * 0.65f));
    frame.background = Vec4(lighting.fog, 1);
    // Serves both passes, so the color and shadow queues get the same terrain, time and choice of
    // layers.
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

std::shared_ptr<const Graphics::Screen> Graphics::Prepare() {
    // The frame handed over before may still be drawn from the other list.
    DrawList& list = _overlays[_nextOverlay];
    _nextOverlay = (_nextOverlay + 1) % _overlays.size();
    list.Clear();
    // Must come before the scene is collected, because a listener may call CoverScene, and then
    // Collect is skipped.
    overlay.Emit(list);

    auto screen = std::make_shared<Screen>(Screen{.overlay = &list, .size = _window.Size()});
    const Camera* camera = Camera::Main();
    if (camera && !list.CoversScene()) screen->scene.emplace(Collect(*camera));
    _statistics = screen->scene ? Statistics{screen->scene->color.TriangleCount(), screen->scene->color.Items().size()}
                                : Statistics{};
    return screen;
}

void Graphics::DrawOnContext(const Screen& screen) {
    _device->DrawScreen(screen.scene ? &*screen.scene : nullptr, *screen.overlay, screen.size);
}

void Graphics::Draw() {
    if (!IsDrawing() || Runtime::IsPaused()) return;
    // Waits for the frame before, so that the other overlay list is free by the next frame.
    _thread->Post([this, screen = Prepare()] {
        DrawOnContext(*screen);
        // Offscreen, the frame is done once its last pixel is, as a window's is once it shows.
        if (_window.IsShown()) {
            _window.Present();
        } else {
            _device->Finish();
        }
    });
}

TexturePtr Graphics::Screenshot() {
    if (!IsDrawing()) throw std::runtime_error("There is no screenshot with drawing off");
    const auto screen = Prepare();
    // Run hands back the result, so the locals captured by reference outlive the work.
    return _thread->Run([&] {
        DrawOnContext(*screen);
        return _device->ReadScreen(screen->size);
    });
}

void Graphics::SaveScreenshot(const std::filesystem::path& file) {
    ImageFiles::Save(*Screenshot(), file);
}

TexturePtr Graphics::DrawToTexture(SceneFrame& frame, glm::ivec2 size) {
    if (!IsDrawing()) return std::make_shared<Texture>(1, 1, PixelFormat::Rgba);
    // The caller filled this queue, so it is sorted here, as Collect does for its own.
    frame.color.Sort();
    return _thread->Run([&] { return _device->DrawToTexture(frame, size); });
}

void Graphics::Finish() {
    if (IsDrawing()) _thread->Run([&] { _device->Finish(); });
}

void Graphics::WithContext(const std::function<void()>& work) {
    if (!IsDrawing()) throw std::runtime_error("There is no graphics context with drawing off");
    _thread->Run(work);
}

}  // namespace Engine
