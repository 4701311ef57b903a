#include "engine/render/gl/Uploads.h"

#include <GLES2/gl2ext.h>

#include <cstddef>
#include <cstring>

namespace Engine::Gl {

namespace {

/// Rows converted at a time, so that no upload needs a second copy of a whole texture. Even, so that each band holds
/// whole pairs of rows for the next mipmap level.
constexpr int BandRows = 64;

/// Four bytes a pixel as the card takes them: alpha multiplied in, so that filtering leaves no dark fringes.
void Convert(const Texture& texture, const PixelRect& area, std::uint8_t* out) {
    const auto stride = std::size_t(texture.BytesPerPixel());
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto* in = texture.Pixels().data() + (std::size_t(y) * texture.Width() + area.x) * stride;
        switch (texture.Format()) {
            case PixelFormat::Coverage:
                for (int x = 0; x < area.width; ++x, out += 4) std::memset(out, in[x], 4);
                break;
            case PixelFormat::Rgba:
                for (int x = 0; x < area.width; ++x, in += 4, out += 4) {
                    for (int channel = 0; channel < 3; ++channel)
                        out[channel] = std::uint8_t((in[channel] * in[3] + 127) / 255);
                    out[3] = in[3];
                }
                break;
            case PixelFormat::Channels:
                std::memcpy(out, in, std::size_t(area.width) * 4);
                out += std::size_t(area.width) * 4;
                break;
        }
    }
}

/// Halves `rows` rows of `width` pixels into the rows below them, pixel by pixel the mean of two by two.
void Halve(const std::uint8_t* in, int width, int rows, std::uint8_t* out) {
    const int outWidth = std::max(width / 2, 1);
    for (int y = 0; y < std::max(rows / 2, 1); ++y) {
        const std::uint8_t* top = in + std::size_t(2 * y) * width * 4;
        const std::uint8_t* bottom = rows > 1 ? top + std::size_t(width) * 4 : top;
        for (int x = 0; x < outWidth; ++x, out += 4) {
            const int left = 2 * x * 4, right = std::min(2 * x + 1, width - 1) * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                out[channel] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
}

/// Copies `area` into the bound texture, and for a texture with mipmaps makes them all anew from the whole of it.
/// The mipmaps are made here rather than by the driver, which under software rendering compiles a program for each
/// kind of texture the first time and takes as long for that as for everything else in a frame.
void Send(const Texture& texture, PixelRect area) {
    const bool mipmaps = texture.GetSampling().mipmaps;
    if (mipmaps) area = {0, 0, texture.Width(), texture.Height()};
    const int halfWidth = std::max(area.width / 2, 1), halfHeight = std::max(area.height / 2, 1);
    std::vector<std::uint8_t> band(std::size_t(area.width) * std::min(area.height, BandRows) * 4);
    std::vector<std::uint8_t> half(mipmaps ? std::size_t(halfWidth) * halfHeight * 4 : 0);
    for (int top = 0; top < area.height; top += BandRows) {
        const int rows = std::min(BandRows, area.height - top);
        Convert(texture, {area.x, area.y + top, area.width, rows}, band.data());
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y + top, area.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
        if (mipmaps && top / 2 < halfHeight)
            Halve(band.data(), area.width, rows, &half[std::size_t(top / 2) * halfWidth * 4]);
    }
    if (!mipmaps) return;
    std::vector<std::uint8_t> smaller;
    for (int level = 1, width = halfWidth, height = halfHeight;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, half.data());
        if (width == 1 && height == 1) break;
        smaller.resize(std::size_t(std::max(width / 2, 1)) * std::max(height / 2, 1) * 4);
        Halve(half.data(), width, height, smaller.data());
        std::swap(half, smaller);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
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

void MeshBuffers::Bind(GLuint faces) const {
    glBindVertexArray(_layout);
    // Which triangles is a setting of the vertex array, so that it is set at each use.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, faces ? faces : GLuint(_indices));
}

void Uploads::Bind(const MeshPtr& mesh, const MeshPtr& faces) {
    auto& entry = _meshes[mesh.get()];
    // An expired source also tells a new mesh from a dead one at the same address.
    if (entry.source.expired()) {
        entry.source = mesh;
        entry.copy.Fill(*mesh, GL_STATIC_DRAW);
    }
    if (!faces) return entry.copy.Bind();

    auto& list = _faces[faces.get()];
    entry.copy.Bind(list.copy);
    if (list.source.expired()) {
        list.source = faces;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(faces->indices).size_bytes(), faces->indices.data(),
                     GL_STATIC_DRAW);
    }
}

void Uploads::Bind(const TexturePtr& texture, int unit) {
    auto& entry = _textures[texture.get()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry.copy);
    const auto held = texture->Hold();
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
    // Looking through thousands of copies each frame costs more than keeping the dead ones a second longer. A dead
    // source's address may be taken by a new one meanwhile; its expiry tells them apart.
    constexpr int FramesBetweenFreeing = 30;
    if (++_framesSinceFreed < FramesBetweenFreeing) return;
    _framesSinceFreed = 0;
    const auto orphaned = [](const auto& pair) { return pair.second.source.expired(); };
    std::erase_if(_meshes, orphaned);
    std::erase_if(_faces, orphaned);
    std::erase_if(_textures, orphaned);
}

}  // namespace Engine::Gl
