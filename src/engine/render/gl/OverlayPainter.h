/*
 * Declares the overlay's painter, which refills the same two buffers on every `Draw`.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Uploads.h"

namespace Engine::Gl {

/// Draws a `DrawList` into the bound framebuffer.
class OverlayPainter {
public:
    explicit OverlayPainter(Uploads& uploads);
    void Draw(const DrawList& list, glm::ivec2 size);

private:
    // Borrowed, so it must outlive the painter.
    Uploads& _uploads;
    Program _plain;
    Program _textured;
    Program _grey;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace Engine::Gl
