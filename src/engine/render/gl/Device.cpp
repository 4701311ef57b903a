#include "engine/render/gl/Device.h"

#include "engine/render/gl/OverlayPainter.h"
#include "engine/render/gl/ScenePainter.h"

#include <algorithm>

namespace Engine::Gl {

namespace {

Target& Fit(std::optional<Target>& target, glm::ivec2 size, int samples) {
    if (!target || !target->Matches(size, samples)) target.emplace(size, samples);
    return *target;
}

glm::ivec2 LimitPixels(glm::ivec2 size, int limit) {
    const float pixels = float(size.x) * float(size.y);
    return limit > 0 && pixels > float(limit) ? glm::ivec2(Vec2(size) * std::sqrt(float(limit) / pixels)) : size;
}

/// Reads the bound framebuffer, top row first, and divides the alpha back out.
TexturePtr ReadPixels(glm::ivec2 size, bool opaque) {
    const auto row = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> pixels(row * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&pixels[y * row], &pixels[(y + 1) * row], &pixels[(size.y - 1 - y) * row]);

    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Additive light has colour without alpha; it keeps as much alpha as shows that colour.
        const int alpha = opaque ? 255 : std::max({pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]});
        pixels[i + 3] = std::uint8_t(alpha);
        for (std::size_t channel = 0; channel < 3 && alpha > 0 && alpha < 255; ++channel)
            pixels[i + channel] = std::uint8_t(pixels[i + channel] * 255 / alpha);
    }
    return std::make_shared<Texture>(size.x, size.y, PixelFormat::Rgba, std::move(pixels));
}

}  // namespace

/// Triangles of the scene that a software driver is given at a time; measured on a 20-tank battle.
constexpr std::size_t SoftwareHandOver = 12000;

/// Parts of frames that the driver may still be drawing when it is handed the next: one, which its pixel threads fill
/// while the processor works through the next.
constexpr std::size_t MostInFlight = 1;

struct Device::State {
    bool offscreen = false;
    InFlight inFlight{MostInFlight};
    Uploads uploads;
    ScenePainter scene{uploads, inFlight};
    OverlayPainter overlay{uploads};
    std::optional<Target> screen;
    std::optional<Target> multisampled;
    std::optional<Target> resolved;

    GLuint Screen(glm::ivec2 size) { return offscreen ? Fit(screen, size, 0).Name() : 0; }
};

namespace {

bool DriverIsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

}  // namespace

Device::Device(bool offscreen) : _state(std::make_unique<State>()), _software(DriverIsSoftware()) {
    _state->offscreen = offscreen;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    if (_software) _state->scene.HandOverEvery(SoftwareHandOver);
}

Device::~Device() = default;

void Device::DrawScreen(const SceneFrame* scene, const DrawList& overlay, glm::ivec2 size) {
    const GLuint screen = _state->Screen(size);
    if (scene) {
        DrawScene(*scene, screen, size);
    } else {
        const Vec3 night = Lighting{}.fog;
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glClearColor(night.x, night.y, night.z, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _state->overlay.Draw(overlay, size);
    _state->inFlight.HandOver();
    _state->uploads.FreeUnused();
}

void Device::DrawScene(const SceneFrame& scene, unsigned screen, glm::ivec2 size) {
    const Quality& quality = scene.color.quality;
    const glm::ivec2 sceneSize = LimitPixels(size, quality.scenePixelLimit);
    _state->uploads.SetFineFiltering(quality.fineFiltering);
    if (quality.samples == 0 && sceneSize == size) {
        _state->scene.Draw(scene, screen, size);
        return;
    }

    // Samples can only be resolved into the same format, which the window's need not be.
    const Target& resolved = Fit(_state->resolved, sceneSize, 0);
    const Target& first = quality.samples > 0 ? Fit(_state->multisampled, sceneSize, quality.samples) : resolved;
    _state->scene.Draw(scene, first.Name(), sceneSize);
    if (&first != &resolved) first.CopyTo(resolved.Name(), sceneSize);
    resolved.CopyTo(screen, size);
}

TexturePtr Device::ReadScreen(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _state->Screen(size));
    return ReadPixels(size, true);
}

TexturePtr Device::DrawToTexture(const SceneFrame& scene, glm::ivec2 size) {
    const Target large(size * 2, 0);
    const Target small(size, 0);
    _state->scene.Draw(scene, large.Name(), size * 2);
    large.CopyTo(small.Name(), size);
    return ReadPixels(size, false);
}

void Device::Finish() {
    glFinish();
}

}  // namespace Engine::Gl
