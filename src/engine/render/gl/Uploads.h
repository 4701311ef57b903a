#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/model/Mesh.h"

#include <unordered_map>

namespace Engine::Gl {

/// A mesh on the graphics card.
class MeshBuffers {
public:
    MeshBuffers();
    void Fill(const Mesh& mesh, GLenum usage);
    /// With the mesh's own triangles, or with `faces` in their place.
    void Bind(GLuint faces = 0) const;

private:
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

/// The graphics card's copies of meshes and textures: made on first use, freed once their source is gone.
class Uploads {
public:
    /// `faces`, when given, holds the triangles to draw in place of the mesh's own.
    void Bind(const MeshPtr& mesh, const MeshPtr& faces = nullptr);
    void Bind(const TexturePtr& texture, int unit);
    /// Blending between mipmaps doubles the cost of a texture under software rendering.
    void SetFineFiltering(bool fine);
    /// Called each frame; now and then it frees the copies whose source is gone.
    void FreeUnused();

private:
    template <class Source, class Copy>
    struct Entry {
        std::weak_ptr<const Source> source;
        Copy copy;
    };

    void Create(const Texture& texture) const;

    std::unordered_map<const Mesh*, Entry<Mesh, MeshBuffers>> _meshes;
    std::unordered_map<const Mesh*, Entry<Mesh, Buffer>> _faces;
    std::unordered_map<const Texture*, Entry<Texture, TextureName>> _textures;
    bool _fineFiltering = false;
    int _framesSinceFreed = 0;
};

}  // namespace Engine::Gl
