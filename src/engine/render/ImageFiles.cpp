/*
 * Converts between image bytes or files and RGBA textures through SDL_image, and reads a bitmap's
 * size straight from its header. Both decoders wrap the bytes in a stream and pass the loaded
 * surface to ToTexture, which turns a failure at any stage into null.
 */
#include "engine/render/ImageFiles.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Engine::ImageFiles {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    // SDL reads the caller's memory in place, so `bytes` must outlive the stream.
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

TexturePtr ToTexture(SDL_Surface* loaded) {
    // Takes ownership of `loaded`, which may be null after a failed load.
    const Surface source(loaded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return std::make_shared<Texture>(rgba->w, rgba->h, PixelFormat::Rgba,
                                     std::vector(pixels, pixels + std::size_t(rgba->pitch) * rgba->h));
}

}  // namespace

std::optional<glm::uvec2> BitmapSize(std::string_view bytes) {
    // Reads big-endian, as both formats store their numbers: the bytes 01 00 give 256.
    const auto number = [&](std::size_t at, std::size_t length) {
        unsigned value = 0;
        for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
        return value;
    };
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR") {
        return glm::uvec2(number(16, 4), number(20, 4));
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A segment's length counts its own two bytes but not the marker's, so a length of 16 at
    // offset 2 leads to offset 20. Even a length of 0 moves on by 2, so the loop ends.
    for (std::size_t at = 2; at + 9 <= bytes.size() && number(at, 1) == 0xFF; at += 2 + number(at + 2, 2)) {
        const unsigned marker = number(at + 1, 1);
        // A frame header stores the height before the width.
        if (marker >= 0xC0 && marker <= 0xC2) return glm::uvec2(number(at + 7, 2), number(at + 5, 2));
        // Only tables, comments and application data may come before the frame.
        if (marker != 0xC4 && marker != 0xDB && marker != 0xDD && marker != 0xFE && (marker & 0xF0) != 0xE0) break;
    }
    return std::nullopt;
}

TexturePtr DecodeBitmap(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // The 0 tells SDL_image not to close the stream, which `stream` does itself.
    return stream ? ToTexture(IMG_Load_RW(stream.get(), 0)) : nullptr;
}

TexturePtr DrawSvg(std::string_view text, int width, int height) {
    const Stream stream = Open(text);
    return stream ? ToTexture(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : nullptr;
}

void Save(const Texture& texture, const std::filesystem::path& file) {
    // SDL wants writable pixels and does not copy them, so this copy is declared before the
    // surface and outlives it.
    std::vector pixels(texture.Pixels().begin(), texture.Pixels().end());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture.Width(), texture.Height(), 32,
                                                             texture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const int result = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), 88)
                                                  : IMG_SavePNG(surface.get(), file.c_str());
    if (result != 0) throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace Engine::ImageFiles
