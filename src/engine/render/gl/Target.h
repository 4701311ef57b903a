#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// Colour, depth and stencil to draw into, away from the window.
class Target {
public:
    Target(glm::ivec2 size, int samples);

    bool Matches(glm::ivec2 size, int samples) const { return size == _size && samples == _samples; }
    GLuint Name() const { return _framebuffer; }
    /// Stretches the colour over another framebuffer, which it leaves bound. Multisampled colour cannot be stretched.
    void CopyTo(GLuint framebuffer, glm::ivec2 size) const;

private:
    glm::ivec2 _size;
    int _samples;
    Framebuffer _framebuffer;
    Renderbuffer _color;
    Renderbuffer _depth;
};

/// Depth as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _size; }
    GLuint Name() const { return _framebuffer; }
    GLuint Depth() const { return _depth; }

private:
    int _size;
    Framebuffer _framebuffer;
    TextureName _depth;
};

}  // namespace Engine::Gl
