/*
 * Draws a frame in passes that share one uniform block and one stream buffer: first the shadow
 * map, if the frame has one, then the shaded items in queue order, then the outlines. `BeginPass`
 * overwrites both buffers, so a pass has to issue its draws before the next begins. Shader
 * variants are built on first use and kept. GL state carries over from item to item, so each step
 * sets what it depends on.
 */
#include "engine/render/gl/ScenePainter.h"

#include "engine/render/gl/Shaders.h"

#include <string>

namespace Engine::Gl {

namespace {

// The shadow map needs a unit of its own, because GL refuses to draw when samplers of different
// types share one.
constexpr int PictureUnit = 0;
constexpr int GrainUnit = 1;
constexpr int ShadowUnit = 2;

// Indexed by the values of `Fill` and `Shadows`, so the order must match those enums.
constexpr std::array FillDefines{"", "#define TEXTURED\n", "#define GROUND\n", "#define SILHOUETTE\n"};
constexpr std::array ShadowDefines{"", "#define SHADOWED\n", "#define SHADOWED\n#define SOFT\n"};

/// The shader's `Frame` block.
struct FrameBlock {
    // Must match the shader's block in order and type. Matrices and four-float vectors alone leave
    // no padding under std140.
    Mat4 worldToClip, worldToShadow;
    Vec4 eye, toSun, sunLight, skyLight, bounceLight, fogColor, fogRange, shadowStep;
};

}  // namespace

// Uniforms that a variant does not use get location -1, and setting them later does nothing, so
// callers need not tell variants apart.
ScenePainter::Variant::Variant(Fill fill, Shadows shadows)
    : program(SceneShader, std::string(FillDefines[int(fill)]) + ShadowDefines[int(shadows)]),
      model(program.Uniform("model")),
      tint(program.Uniform("tint")),
      look(program.Uniform("look")),
      shift(program.Uniform("shift")),
      grainRepeats(program.Uniform("grainRepeats")) {
    program.BindBlock("Frame", 0);
    program.BindSampler("picture", PictureUnit);
    program.BindSampler("grain", GrainUnit);
    program.BindSampler("shadowMap", ShadowUnit);
}

const ScenePainter::Variant& ScenePainter::Select(Fill fill, Shadows shadows) {
    // Compiles only when the pair is new. Map nodes do not move, so the reference stays good as
    // more variants are added.
    const Variant& variant = _variants.try_emplace({fill, shadows}, fill, shadows).first->second;
    variant.program.Use();
    return variant;
}

void ScenePainter::Draw(const SceneFrame& frame, GLuint framebuffer, glm::ivec2 size) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Outlines and blended items leave depth writes off, and the depth clears below would then do
    // nothing.
    glDepthMask(GL_TRUE);
    if (frame.shadows) DrawShadowMap(*frame.shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(frame.background.x, frame.background.y, frame.background.z, frame.background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BeginPass(frame.color, frame.shadows ? frame.shadows->worldToClip : Mat4(1));
    // Pulls decals towards the viewer, off the surface they lie on; `DrawShaded` switches the
    // offset on for them alone.
    glPolygonOffset(-2, -4);
    const Shadows mapped = frame.color.quality.fineFiltering ? Shadows::Soft : Shadows::Mapped;
    std::size_t sinceHandOver = 0;
    for (const auto& item : frame.color.Items()) {
        DrawShaded(item, frame.shadows ? mapped : Shadows::Baked);
        sinceHandOver += item.indexCount / 3;
        // With a limit of 12000, items of 5000, 4000 and 4000 triangles are handed over after the
        // third, at 13000. Items are never split.
        if (_handOverEvery && sinceHandOver >= _handOverEvery) {
            _inFlight.HandOver();
            sinceHandOver = 0;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const auto& outline : frame.color.Outlines()) DrawOutline(outline, frame.color.view.aspect);
}

void ScenePainter::BeginPass(const DrawQueue& queue, const Mat4& worldToShadow) {
    const Lighting& light = queue.lighting;
    // With a map of 1000 texels and a range of 50, a texel is 0.001 of the map and 0.1 metres. The
    // lower bound of 1 avoids a division by zero.
    const float texel = 1.0f / float(std::max(queue.quality.shadowMapSize, 1));
    const FrameBlock block{queue.worldToClip,
                           worldToShadow,
                           {queue.view.position, 1},
                           {light.toSun, 0},
                           {light.sun, 0},
                           {light.sky, 0},
                           {light.bounce, 0},
                           {light.fog, 0},
                           {light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 1.0f), light.fogLimit, 0},
                           {texel, texel * 2 * queue.quality.shadowRange, 0, 0}};
    // This also binds the buffer to the plain target, which is where the next call stores the
    // block. Slot 0 is the one `Variant` gives to `Frame`.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    _stream.Fill(queue.Stream(), GL_STREAM_DRAW);
}

void ScenePainter::DrawShadowMap(const DrawQueue& queue) {
    // The map is bound on its own unit and left there for the shaded pass to sample.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    if (!_shadowMap || _shadowMap->Size() != queue.quality.shadowMapSize)
        _shadowMap.emplace(queue.quality.shadowMapSize);
    glBindTexture(GL_TEXTURE_2D, _shadowMap->Depth());
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap->Name());
    glViewport(0, 0, _shadowMap->Size(), _shadowMap->Size());
    glClear(GL_DEPTH_BUFFER_BIT);

    BeginPass(queue, Mat4(1));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, so that lit surfaces do not shadow themselves.
    glPolygonOffset(2, 4);
    const Variant& variant = Select(Fill::Silhouette, Shadows::Baked);
    // Outlines use this same variant and leave their last shift in it.
    glUniform2f(variant.shift, 0, 0);
    for (const auto& item : queue.Items()) DrawGeometry(item, variant);
}

void ScenePainter::DrawShaded(const DrawItem& item, Shadows shadows) {
    const Material& material = item.material;
    const bool opaque = material.blend == Blend::Opaque;
    const Fill fill = item.ground ? Fill::Ground : material.picture ? Fill::Textured : Fill::Plain;
    // Blended and unlit items keep to the baked shadows and skip the shadow map lookup.
    const Variant& variant = Select(fill, opaque && !item.unlit ? shadows : Shadows::Baked);
    if (item.ground) {
        _uploads.Bind(item.ground->map, PictureUnit);
        _uploads.Bind(item.ground->grain, GrainUnit);
        glUniform1f(variant.grainRepeats, item.ground->grainRepeats);
    } else if (material.picture) {
        _uploads.Bind(material.picture->SurfaceTexture(), PictureUnit);
    }

    SetEnabled(GL_BLEND, !opaque);
    SetEnabled(GL_POLYGON_OFFSET_FILL, item.stage == DrawStage::Decal);
    // Blended items and the sky leave no depth, so they do not hide what is drawn after them.
    glDepthMask(opaque && item.stage != DrawStage::Sky);
    glUniform4fv(variant.tint, 1, &item.tint.x);
    // The last value is 0 for additive items, which zeroes their alpha so that the blend only adds
    // light.
    glUniform4f(variant.look, item.sun, item.unlit, item.fogged, material.blend != Blend::Additive);
    glUniform2fv(variant.shift, 1, &item.uvOffset.x);
    DrawGeometry(item, variant);
}

void ScenePainter::DrawOutline(const OutlineItem& outline, float aspect) {
    const Variant& variant = Select(Fill::Silhouette, Shadows::Baked);
    const auto drawShifted = [&](Vec2 direction) {
        // Clip space is 2 units high, so a width of 0.01 is 0.01 of the screen's height. Dividing
        // by an aspect of 2 gives the same number of pixels sideways.
        glUniform2f(variant.shift, direction.x * outline.width * 2 / aspect, direction.y * outline.width * 2);
        for (const auto& item : outline.items) DrawGeometry(item, variant);
    };
    glUniform4fv(variant.tint, 1, &outline.color.x);
    glEnable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);

    // The shape itself only marks the stencil; the shifted copies then paint where it is not.
    glDisable(GL_DEPTH_TEST);
    // With the depth test off, hidden parts of the shape mark the stencil as well, so no outline
    // is painted inside it.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // A painted pixel is marked too, so overlapping copies do not blend a translucent colour
    // twice. Marks last until the next frame's clear, so later outlines leave those pixels alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    drawShifted({0, 0});

    SetEnabled(GL_DEPTH_TEST, !outline.throughWalls);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const Vec2& direction : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) drawShifted(direction);
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::DrawGeometry(const DrawItem& item, const Variant& variant) {
    item.mesh ? _uploads.Bind(item.mesh, item.faces) : _stream.Bind();
    SetEnabled(GL_CULL_FACE, !item.material.twoSided);
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding,
    // and culling would otherwise drop the wrong faces.
    glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(variant.model, 1, GL_FALSE, &item.matrix[0].x);
    glDrawElements(GL_TRIANGLES, item.indexCount, GL_UNSIGNED_INT,
                   BufferOffset(item.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine::Gl
