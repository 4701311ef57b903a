#pragma once

#include "engine/render/frame/SceneFrame.h"
#include "engine/render/gl/InFlight.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/Uploads.h"

#include <map>

namespace Engine::Gl {

/// Draws a `SceneFrame`: the shadow map, the queued items and then the outlines.
class ScenePainter {
public:
    ScenePainter(Uploads& uploads, InFlight& inFlight) : _uploads(uploads), _inFlight(inFlight) {}
    void Draw(const SceneFrame& frame, GLuint framebuffer, glm::ivec2 size);
    /// A software driver fills pixels only once triangles are handed over to it. Handing them over in parts of this
    /// many lets it fill the first parts while the processor works through the rest; 0 keeps the whole scene together.
    void HandOverEvery(std::size_t triangles) { _handOverEvery = triangles; }

private:
    enum class Fill { Plain, Textured, Ground, Silhouette };
    enum class Shadows { Baked, Mapped, Soft };

    struct Variant {
        Variant(Fill fill, Shadows shadows);

        Program program;
        GLint model, tint, look, shift, grainRepeats;
    };

    const Variant& Select(Fill fill, Shadows shadows);
    void BeginPass(const DrawQueue& queue, const Mat4& worldToShadow);
    void DrawShadowMap(const DrawQueue& queue);
    void DrawShaded(const DrawItem& item, Shadows shadows);
    void DrawOutline(const OutlineItem& outline, float aspect);
    void DrawGeometry(const DrawItem& item, const Variant& variant);

    Uploads& _uploads;
    InFlight& _inFlight;
    std::map<std::pair<Fill, Shadows>, Variant> _variants;
    Buffer _frameBlock;
    MeshBuffers _stream;
    std::optional<ShadowMap> _shadowMap;
    std::size_t _handOverEvery = 0;
};

}  // namespace Engine::Gl
