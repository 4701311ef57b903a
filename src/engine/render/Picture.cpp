#include "engine/render/Picture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Engine {

namespace {

/// The numbers in an attribute of the root element.
std::vector<float> RootAttribute(std::string_view svg, const std::string& name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    std::size_t at = svg.find(name + '=');
    while (at != svg.npos && !std::isspace(static_cast<unsigned char>(svg[at - 1]))) at = svg.find(name + '=', at + 1);
    if (at == svg.npos) return {};

    std::string text(svg.substr(std::min(at + name.size() + 2, svg.size())));
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

/// Pictures of this many pixels take longer to draw than to read: they are kept in the data folder, so that the next
/// start shows them sooner.
constexpr int KeptPixels = 128 * 1024;
constexpr std::string_view KeptMark = "quorval pixels 1";

/// Pixels kept from an earlier run, each file for one picture at one size; the file also tells which text drew them.
/// A picture keeps only the size it was last drawn at, so that a window resized often does not fill the disk.
class KeptPixelsFile {
public:
    KeptPixelsFile(const std::filesystem::path& picture, std::string_view text, glm::ivec2 pixels)
        : _prefix(fmt::format("{}-{:016x}-", picture.stem().string(), std::hash<std::string>{}(picture.string()))),
          _path(Runtime::Options().dataFolder / "cache" / "pictures" /
                fmt::format("{}{}x{}.rgba", _prefix, pixels.x, pixels.y)),
          _header(fmt::format("{} {:016x}\n", KeptMark, std::hash<std::string_view>{}(text))),
          _size(pixels) {}

    /// Null when they were never kept, or were drawn from another text.
    TexturePtr Read() const {
        const std::size_t bytes = std::size_t(_size.x) * _size.y * 4;
        std::ifstream stream{_path, std::ios::binary};
        std::string header(_header.size(), '\0');
        if (!stream.read(header.data(), std::streamsize(header.size())) || header != _header) return nullptr;
        std::vector<std::uint8_t> pixels(bytes + 1);
        stream.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
        if (std::size_t(stream.gcount()) != bytes) return nullptr;
        pixels.pop_back();
        return std::make_shared<Texture>(_size.x, _size.y, PixelFormat::Rgba, std::move(pixels));
    }

    /// A picture that cannot be kept is drawn again next time.
    void Write(const Texture& texture) const {
        try {
            const auto pixels = texture.Pixels();
            std::string bytes = _header;
            bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
            Files::WriteAtomically(_path, bytes);
            for (const auto& entry : std::filesystem::directory_iterator(_path.parent_path())) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with(_prefix) && entry.path() != _path) std::filesystem::remove(entry.path());
            }
        } catch (const std::exception& failure) {
            Log::Warning("The drawn picture is not kept: {}", failure.what());
        }
    }

private:
    std::string _prefix;
    std::filesystem::path _path;
    std::string _header;
    glm::ivec2 _size;
};

class SvgPicture : public ScalablePicture {
public:
    explicit SvgPicture(const std::filesystem::path& file) : _file(file), _text(Files::Read(file).value_or("")) {
        const auto width = RootAttribute(_text, "width"), height = RootAttribute(_text, "height");
        const auto box = RootAttribute(_text, "viewBox");
        _size = box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
        if (!width.empty() && !height.empty()) _size = {width[0], height[0]};
        if (!(_size.x > 0 && _size.y > 0))
            throw ContentError(file.string() + ": the svg element needs a width and a height, or a viewBox");

        const auto border = RootAttribute(_text, "data-border");
        if (border.size() == 1) _border = {border[0], border[0], border[0], border[0]};
        if (border.size() == 4) _border = {border[0], border[1], border[2], border[3]};
    }

private:
    TexturePtr Draw(glm::ivec2 pixels) const override {
        std::optional<KeptPixelsFile> kept;
        if (pixels.x * pixels.y >= KeptPixels) {
            kept.emplace(_file, _text, pixels);
            if (TexturePtr texture = kept->Read()) return texture;
        }
        TexturePtr texture = ImageFiles::DrawSvg(_text, pixels.x, pixels.y);
        if (!texture) throw ContentError(_file.string() + ": not a readable SVG picture");
        if (kept) kept->Write(*texture);
        return texture;
    }

    std::filesystem::path _file;
    std::string _text;
};

TexturePtr WithSampling(const Texture& texture, Sampling sampling) {
    return std::make_shared<Texture>(texture, sampling);
}

class BitmapPicture : public Picture {
public:
    explicit BitmapPicture(const Texture& pixels) : _texture(WithSampling(pixels, {.mipmaps = true})) {
        _size = {pixels.Width(), pixels.Height()};
    }

    TexturePtr TextureAt(float) const override { return _texture; }

private:
    TexturePtr _texture;
};

}  // namespace

PicturePtr Picture::Load(const std::string& path) {
    if (const auto file = Resources::Locate(path, ".svg")) return std::make_shared<SvgPicture>(*file);
    for (const char* extension : {".png", ".jpg"}) {
        const auto file = Resources::Locate(path, extension);
        if (!file) continue;
        const TexturePtr pixels = ImageFiles::DecodeBitmap(Files::Read(*file).value_or(""));
        if (!pixels) throw ContentError(file->string() + ": not a readable picture");
        return Of(*pixels);
    }
    const auto portrait = Resources::ReadJson(path, ".picture.json");
    return portrait ? std::make_shared<Portrait>(*portrait) : nullptr;
}

PicturePtr Picture::Of(const Texture& pixels) {
    return std::make_shared<BitmapPicture>(pixels);
}

TexturePtr Picture::SurfaceTexture() const {
    if (!_surface) _surface = WithSampling(*TextureAt(1), {.repeat = true, .mipmaps = true});
    return _surface;
}

TexturePtr ScalablePicture::TextureAt(float scale) const {
    constexpr float StepsPerDoubling = 2;
    constexpr float LongestSide = 4096;
    const float longest = std::max(_size.x, _size.y);
    // Rounded up to a few fixed steps, so that a widget that grows smoothly is not drawn anew in every frame.
    const int step = CeilToInt(std::log2(Clamp(scale, 4 / longest, LongestSide / longest)) * StepsPerDoubling - 0.05f);
    TexturePtr& texture = _textures[step];
    if (!texture)
        texture = Draw(glm::max(glm::ivec2(glm::round(_size * std::exp2(float(step) / StepsPerDoubling))), 1));
    return texture;
}

}  // namespace Engine
