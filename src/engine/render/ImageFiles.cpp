#include "engine/render/ImageFiles.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Engine::ImageFiles {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

TexturePtr ToTexture(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return std::make_shared<Texture>(rgba->w, rgba->h, PixelFormat::Rgba,
                                     std::vector(pixels, pixels + std::size_t(rgba->pitch) * rgba->h));
}

}  // namespace

TexturePtr DecodeBitmap(std::string_view bytes) {
    const Stream stream = Open(bytes);
    return stream ? ToTexture(IMG_Load_RW(stream.get(), 0)) : nullptr;
}

TexturePtr DrawSvg(std::string_view text, int width, int height) {
    const Stream stream = Open(text);
    return stream ? ToTexture(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : nullptr;
}

void Save(const Texture& texture, const std::filesystem::path& file) {
    std::vector pixels(texture.Pixels().begin(), texture.Pixels().end());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture.Width(), texture.Height(), 32,
                                                             texture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const int result = file.extension() == ".jpg" ? IMG_SaveJPG(surface.get(), file.c_str(), 88)
                                                  : IMG_SavePNG(surface.get(), file.c_str());
    if (result != 0) throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace Engine::ImageFiles
