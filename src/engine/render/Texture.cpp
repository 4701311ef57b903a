/*
 * Keeps a texture's pixels in main memory, shared between textures that differ only in sampling
 * until one is updated. `Update` writes under the lock and widens a single changed rectangle,
 * which `TakeChanges` hands over and clears.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

Texture::Texture(int width, int height, PixelFormat format, std::vector<std::uint8_t> pixels, Sampling sampling)
    : _width(width),
      _height(height),
      _format(format),
      _sampling(sampling),
      _pixels(std::make_shared<std::vector<std::uint8_t>>(std::move(pixels))) {
    // Checked before the multiplication, where a negative size would turn into a huge unsigned
    // one.
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size");
    const auto size = std::size_t(width) * height * BytesPerPixel();
    if (_pixels->empty()) _pixels->resize(size);
    if (_pixels->size() != size) throw std::invalid_argument("The pixels do not match the size of the texture");
}

Texture::Texture(const Texture& pixels, Sampling sampling)
    : _width(pixels._width), _height(pixels._height), _format(pixels._format), _sampling(sampling) {
    // Held so that an `Update` of the source cannot replace its pixel pointer while it is copied.
    const auto held = pixels.Hold();
    _pixels = pixels._pixels;
}

void Texture::Update(const PixelRect& area, std::span<const std::uint8_t> pixels) {
    if (area.width <= 0 || area.height <= 0) return;
    const auto rowBytes = std::size_t(area.width) * BytesPerPixel();
    // Checked before the lock and the first write, so a refused update leaves the texture as it
    // was.
    if (area.x < 0 || area.y < 0 || area.x + area.width > _width || area.y + area.height > _height ||
        pixels.size() < rowBytes * area.height)
        throw std::out_of_range("The update does not fit the texture");

    const auto held = Hold();
    // Pixels shared with a texture sampled otherwise are copied before they change.
    if (_pixels.use_count() > 1) _pixels = std::make_shared<std::vector<std::uint8_t>>(*_pixels);
    for (int row = 0; row < area.height; ++row) {
        const auto target = (std::size_t(area.y + row) * _width + area.x) * BytesPerPixel();
        std::copy_n(pixels.data() + row * rowBytes, rowBytes, _pixels->data() + target);
    }

    // The smallest rectangle round both changes: 2 by 2 at (0, 0) and 2 by 2 at (4, 4) become 6 by
    // 6 at (0, 0), including pixels that did not change.
    const PixelRect old = _changed.value_or(area);
    const int left = std::min(old.x, area.x);
    const int top = std::min(old.y, area.y);
    _changed = PixelRect{left, top, std::max(old.x + old.width, area.x + area.width) - left,
                         std::max(old.y + old.height, area.y + area.height) - top};
}

std::optional<PixelRect> Texture::TakeChanges() const {
    return std::exchange(_changed, std::nullopt);
}

}  // namespace Engine
