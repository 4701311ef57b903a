#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine::ImageFiles {

/// The width and height that the header of a PNG or JPEG claims, without unpacking it. Nothing for other bytes.
std::optional<glm::uvec2> BitmapSize(std::string_view bytes);

/// Both give null for bytes that are no such image.
TexturePtr DecodeBitmap(std::string_view bytes);
TexturePtr DrawSvg(std::string_view text, int width, int height);

/// As JPEG when the name ends in ".jpg", else as PNG. Throws when the file cannot be written.
void Save(const Texture& texture, const std::filesystem::path& file);

}  // namespace Engine::ImageFiles
