#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace qm {

// Which colour a vertex takes: its own shade alone, the shade times the object's colour, or
// the shade times the object's accent (a figure's skin, a counter's top).
enum class Paint : int { Fixed = 0, Body = 1, Accent = 2 };

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec3 shade{1.0f};
    float paint = static_cast<float>(Paint::Body);
};

// Triangles on the CPU side, before they go to the GPU.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace qm
