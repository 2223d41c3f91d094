#pragma once

#include "render/GlHeaders.hpp"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>

namespace qm {

// A linked vertex and fragment program with its uniforms looked up once by name.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles and links; on failure the log explains why and the program stays empty.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& log);
    void Use() const { glUseProgram(program_); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec2 value);
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const glm::mat4& value);

private:
    GLint Location(const char* name);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace qm
