#pragma once

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/model/FrontFaces.h"
#include "engine/render/terrain/SunMap.h"

namespace Engine {

/// The ground and the water as squares of triangles, fewer the farther off they are. Neighbouring squares always
/// agree on their common edge, so there are no cracks to hide.
class GroundChunks {
public:
    GroundChunks(const Landscape& landscape, const SunMap& sun);
    void Submit(DrawQueue& queue);

private:
    using Point = glm::ivec2;

    struct Meshes {
        std::shared_ptr<Mesh> level = std::make_shared<Mesh>();
        std::shared_ptr<Mesh> steep = std::make_shared<Mesh>();
        /// Of each, what faces the eye; made once the meshes are whole.
        std::optional<FrontFaces> levelFront, steepFront;
    };

    struct Chunk {
        Point corner;
        Bounds bounds;
        MeshPtr water;
        std::array<std::optional<Meshes>, 4> levels;
    };

    void MeasureErrors();
    void MeasureError(Point point, Point toEnd, std::initializer_list<Point> children);
    Meshes Build(Point corner, float tolerance) const;
    void Split(Meshes& meshes, Point a, Point b, Point apex, float tolerance) const;
    void AddTriangle(Meshes& meshes, std::array<Vec3, 3> corners) const;
    MeshPtr BuildWater(Vec2 corner, float size, int cells) const;

    const Landscape& _landscape;
    const SunMap& _sun;
    std::shared_ptr<const GroundTextures> _textures;
    ValueGrid _errors;  ///< How far the ground would move if a point, and so all that depend on it, were left out.
    std::vector<Chunk> _chunks;
    std::vector<MeshPtr> _openSea;
};

}  // namespace Engine
