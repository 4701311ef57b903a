#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// An image that content names by path: `X.svg`, `X.png`, `X.jpg`, or `X.picture.json` (a portrait of a model).
/// Its pixels are made when they are first asked for, so with drawing off a picture costs next to nothing.
class Picture {
public:
    /// The widths of the edges that do not stretch when the picture is sliced, in the units of `Size`.
    struct Border {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// Let go when no scene has wanted it for a while.
    static constexpr bool Unloads = true;
    /// For Resources; null when no picture has that path.
    static std::shared_ptr<const Picture> Load(const std::string& path);
    /// A picture of pixels that came from elsewhere.
    static std::shared_ptr<const Picture> Of(const Texture& pixels);
    virtual ~Picture() = default;

    /// The natural size: an SVG's width and height, a bitmap's pixels.
    Vec2 Size() const { return _size; }
    /// From `data-border="left top right bottom"` (or one number for all) on an SVG's root element.
    const Border& GetBorder() const { return _border; }

    /// The whole picture, sharp when one unit of `Size` covers `scale` pixels. Cached: call it for every draw.
    virtual TexturePtr TextureAt(float scale) const = 0;
    /// The picture as the 3D scene samples it: repeating, with mipmaps.
    TexturePtr SurfaceTexture() const;

protected:
    Vec2 _size{1, 1};
    Border _border;

private:
    mutable TexturePtr _surface;
};

/// A picture that is drawn afresh for each size at which it is shown.
class ScalablePicture : public Picture {
public:
    TexturePtr TextureAt(float scale) const final;

private:
    virtual TexturePtr Draw(glm::ivec2 pixels) const = 0;

    mutable std::map<int, TexturePtr> _textures;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace Engine
