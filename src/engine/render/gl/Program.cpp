/*
 * Builds a GL program by compiling one source twice, once per stage, and linking the two.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {

Program::Program(std::string_view source, std::string_view defines) : _name(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, source, defines);
    Attach(GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(_name);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }
}

void Program::Attach(GLenum kind, std::string_view source, std::string_view defines) {
    // The version has to be the first line of the text, and the defines must come before the
    // source that tests them.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text +=
        kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    text.append(defines).append(source);

    const GLuint shader = glCreateShader(kind);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(_name, shader);
    // The shader is only marked for deletion while it is attached, and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

void Program::BindSampler(const char* name, int unit) const {
    // `glUniform1i` writes to the program in use, so this one is made current and stays so. A name
    // that the variant lacks gives location -1, which GL ignores.
    Use();
    glUniform1i(Uniform(name), unit);
}

void Program::BindBlock(const char* name, GLuint slot) const {
    // A variant that does not use the block has no index for it, and binding an invalid one would
    // be a GL error.
    if (const GLuint index = glGetUniformBlockIndex(_name, name); index != GL_INVALID_INDEX)
        glUniformBlockBinding(_name, index, slot);
}

}  // namespace Engine::Gl
