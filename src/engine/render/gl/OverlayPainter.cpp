/*
 * Uploads a whole `DrawList` in one go and then issues one draw call per batch, in list order,
 * with a shader chosen by the batch's texture and grey flag. The shader multiplies colour by
 * alpha, so the result relies on the blend function that `Device` sets once.
 */
#include "engine/render/gl/OverlayPainter.h"

#include "engine/render/gl/Shaders.h"

#include <cstddef>

namespace Engine::Gl {

OverlayPainter::OverlayPainter(Uploads& uploads)
    : _uploads(uploads),
      _plain(OverlayShader, ""),
      _textured(OverlayShader, "#define TEXTURED\n"),
      _grey(OverlayShader, "#define GREY\n") {
    // The vertex array records the attributes and the index buffer but not the `GL_ARRAY_BUFFER`
    // binding, so `Draw` binds `_vertices` again and not `_indices`.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    const auto attribute = [](GLuint slot, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), BufferOffset(offset));
    };
    attribute(0, 2, offsetof(DrawVertex, position));
    attribute(1, 2, offsetof(DrawVertex, uv));
    attribute(2, 4, offsetof(DrawVertex, color));
}

void OverlayPainter::Draw(const DrawList& list, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);

    for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
        const Program& program = !state.texture ? _plain : state.grey ? _grey : _textured;
        program.Use();
        // A zero here makes the output alpha 0, so the blend keeps all that is behind and adds the
        // colour to it.
        glUniform3f(program.Uniform("screen"), float(size.x), float(size.y), state.additive ? 0.0f : 1.0f);
        if (state.texture) _uploads.Bind(state.texture, 0);
        SetEnabled(GL_SCISSOR_TEST, state.scissor.has_value());
        // The list measures from the top and GL from the bottom: at height 600, an area with y 50
        // and height 100 starts at 450. A negative extent would be a GL error, so it becomes 0,
        // which draws nothing.
        if (const auto& area = state.scissor)
            glScissor(area->x, size.y - area->y - area->height, std::max(area->width, 0), std::max(area->height, 0));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
    }
    // Clears obey the scissor too, so it must not stay on for the next frame.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Gl
