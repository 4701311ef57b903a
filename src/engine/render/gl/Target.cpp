/*
 * Sets up two kinds of framebuffer to draw into, one with multisampled renderbuffers and one with
 * a depth texture that shaders can sample. Each constructor leaves its own framebuffer bound, so
 * later drawing lands there until another is bound. Drawing to the first kind reaches another
 * framebuffer through a blit.
 */
#include "engine/render/gl/Target.h"

namespace Engine::Gl {

Target::Target(glm::ivec2 size, int samples) : _size(size), _samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives plain storage, whose colour can also be copied to a different size.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Target::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
    // GL_FRAMEBUFFER covers both the read and the draw binding, so this also ends reading from the
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler now returns the result of comparing a reference depth with the stored one,
    // not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

}  // namespace Engine::Gl
