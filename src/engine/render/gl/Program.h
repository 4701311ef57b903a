#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {

/// A linked pair of shaders. Both come from one source, which tells them apart by `VERTEX` and `FRAGMENT`.
class Program {
public:
    /// Throws with the compiler's words when the source is refused.
    Program(std::string_view source, std::string_view defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }
    void BindSampler(const char* name, int unit) const;
    void BindBlock(const char* name, GLuint slot) const;

private:
    void Attach(GLenum kind, std::string_view source, std::string_view defines);

    GLuint _name;
};

}  // namespace Engine::Gl
