/*
 * Compiles a vertex and a fragment source, links them into one GL program and sets that program's
 * uniforms by name. Build has to succeed before the setters are used, as locations are asked of
 * program_. The setters go through glUniform calls, which write to the program in use, so Use
 * comes before them. The destructor needs the GL context still current.
 */
#include "render/ShaderProgram.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace qm {

namespace {

GLuint Compile(GLenum type, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One char more than the reported length, so the text ends in a zero even when the length
        // is 0.
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        log += text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& log) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    // Tested after both compiles, so one failed Build logs the errors of both stages. GL ignores
    // deleting shader 0.
    if (vs == 0 || fs == 0) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program_, length, nullptr, text.data());
        log += text.data();
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) {
        // A name the program has no active uniform for gives -1, which is cached too and which
        // glUniform calls silently ignore.
        it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    }
    return it->second;
}

void ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, glm::vec2 value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, glm::vec3 value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, glm::vec4 value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace qm
