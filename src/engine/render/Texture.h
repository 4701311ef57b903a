#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels, measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class PixelFormat {
    Rgba,      ///< Four bytes a pixel, alpha not multiplied in.
    Coverage,  ///< One byte a pixel, drawn as white with that alpha (glyphs).
    Channels,  ///< Four bytes a pixel that reach the shader untouched.
};

struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
};

/// Pixels in main memory, top row first. The renderer copies them to the graphics card when they are first drawn and
/// after each change, so a texture can be made and filled with drawing off. The renderer reads them on a thread of its
/// own, so changes wait while it holds them.
class Texture {
public:
    /// Without `pixels` the texture starts transparent.
    Texture(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels = {}, Sampling sampling = {});
    /// The same pixels, sampled otherwise. They are shared until either texture is updated.
    Texture(const Texture& pixels, Sampling sampling);

    /// Replaces `area`, which must lie inside the texture, by tightly packed rows.
    void Update(const PixelRect& area, std::span<const std::uint8_t> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Coverage ? 1 : 4; }
    Sampling GetSampling() const { return _sampling; }
    std::span<const std::uint8_t> Pixels() const { return *_pixels; }

    /// For the renderer, which reads the pixels on its own thread: they do not change while this is held.
    [[nodiscard]] std::unique_lock<std::mutex> Hold() const { return std::unique_lock{_mutex}; }
    /// For the renderer, while it holds the pixels: the area that changed since the last call.
    std::optional<PixelRect> TakeChanges() const;

private:
    int _width;
    int _height;
    PixelFormat _format;
    Sampling _sampling;
    std::shared_ptr<std::vector<std::uint8_t>> _pixels;
    mutable std::optional<PixelRect> _changed;
    mutable std::mutex _mutex;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Engine
