#pragma once

#include "engine/render/model/Mesh.h"

namespace Engine {

/// The triangles of a mesh that stands still, less those that turn their back on the eye. A triangle seen from behind
/// is culled only after the processor has worked out its corners, which under software drawing costs as much as
/// drawing it, so leaving such triangles out beforehand saves a good share of a scene. The choice holds for every eye
/// within a margin of where it was made, and is made again only once the eye has moved farther than that.
class FrontFaces {
public:
    explicit FrontFaces(MeshPtr mesh);

    /// The triangles that some eye within `margin` metres of `eye` may see the front of: indices into the mesh's own
    /// vertices. Null while the choice would leave out too little to be worth a second list.
    const MeshPtr& Facing(Vec3 eye, float margin);

private:
    MeshPtr _mesh;
    std::vector<Vec4> _planes;  ///< Each triangle's unit normal, and its distance from the origin along it.
    MeshPtr _facing;
    Vec3 _eye{};
    float _margin = -1;
};

/// How far the eye may move before the triangles that face it are chosen again: far off, a long way.
float FacingMargin(const Bounds& bounds, Vec3 eye);

}  // namespace Engine
