#include "engine/render/gl/Uploads.h"

#include <GLES2/gl2ext.h>

#include <cstddef>
#include <cstring>

namespace Engine::Gl {

namespace {

/// The pixels of `area` as the graphics card keeps them: four bytes each, with alpha multiplied in, so that filtering
/// leaves no dark fringes.
std::vector<std::uint8_t> CardPixels(const Texture& texture, const PixelRect& area) {
    const auto stride = std::size_t(texture.BytesPerPixel());
    std::vector<std::uint8_t> pixels(std::size_t(area.width) * area.height * 4);
    auto* out = pixels.data();
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto* in = texture.Pixels().data() + (std::size_t(y) * texture.Width() + area.x) * stride;
        for (int x = 0; x < area.width; ++x, in += stride, out += 4) {
            if (texture.Format() == PixelFormat::Coverage) {
                std::memset(out, *in, 4);
                continue;
            }
            const int weight = texture.Format() == PixelFormat::Rgba ? in[3] : 255;
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t((in[channel] * weight + 127) / 255);
            out[3] = in[3];
        }
    }
    return pixels;
}

/// Each level averages squares of two by two of the one above. They are made here rather than by the driver: a
/// software driver draws them, and then waits for that drawing whenever the texture is first used in a frame.
void SendMipmaps(std::vector<std::uint8_t> pixels, glm::ivec2 size) {
    for (int level = 1; size.x > 1 || size.y > 1; ++level) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        std::vector<std::uint8_t> smaller(std::size_t(half.x) * half.y * 4);
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
                const int top = std::min(2 * y, size.y - 1), bottom = std::min(2 * y + 1, size.y - 1);
                for (int channel = 0; channel < 4; ++channel) {
                    const auto at = [&](int px, int py) {
                        return int(pixels[(std::size_t(py) * size.x + px) * 4 + channel]);
                    };
                    smaller[(std::size_t(y) * half.x + x) * 4 + channel] =
                        std::uint8_t((at(left, top) + at(right, top) + at(left, bottom) + at(right, bottom) + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, half.x, half.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, smaller.data());
        pixels = std::move(smaller);
        size = half;
    }
}

/// Copies `area` into the bound texture, and then its smaller levels.
void Send(const Texture& texture, const PixelRect& area) {
    const std::vector<std::uint8_t> pixels = CardPixels(texture, area);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (!texture.GetSampling().mipmaps) return;
    const PixelRect whole{0, 0, texture.Width(), texture.Height()};
    SendMipmaps(area == whole ? pixels : CardPixels(texture, whole), {whole.width, whole.height});
}

bool HasAnisotropy() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Mesa's software form of it takes seconds a frame.
    return std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") && !std::strstr(renderer, "llvmpipe");
}

}  // namespace

MeshBuffers::MeshBuffers() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const auto attribute = [](GLuint slot, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_BYTE, offsetof(Vertex, normal));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, sun));
}

void MeshBuffers::Fill(const Mesh& mesh, GLenum usage) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), usage);
}

void Uploads::Bind(const MeshPtr& mesh) {
    auto& entry = _meshes[mesh.get()];
    // An expired source also tells a new mesh from a dead one at the same address.
    if (entry.source.expired()) {
        entry.source = mesh;
        entry.copy.Fill(*mesh, GL_STATIC_DRAW);
    }
    entry.copy.Bind();
}

void Uploads::Bind(const TexturePtr& texture, int unit) {
    auto& entry = _textures[texture.get()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry.copy);
    const auto changes = texture->TakeChanges();
    if (entry.source.expired()) {
        entry.source = texture;
        Create(*texture);
    } else if (changes) {
        Send(*texture, *changes);
    }
}

void Uploads::Create(const Texture& texture) const {
    const Sampling sampling = texture.GetSampling();
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint mipmapped = _fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : GL_LINEAR);
    if (sampling.mipmaps && _fineFiltering && HasAnisotropy())
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Send(texture, {0, 0, texture.Width(), texture.Height()});
}

void Uploads::SetFineFiltering(bool fine) {
    if (std::exchange(_fineFiltering, fine) != fine) _textures.clear();
}

void Uploads::FreeUnused() {
    const auto orphaned = [](const auto& pair) { return pair.second.source.expired(); };
    std::erase_if(_meshes, orphaned);
    std::erase_if(_textures, orphaned);
}

}  // namespace Engine::Gl
