#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace qm {

// Which colour a vertex takes: its own shade alone, the shade times the object's colour, or
// the shade times the object's accent (a figure's skin, a counter's top).
enum class Paint : int { Fixed = 0, Body = 1, Accent = 2 };

// The joint a vertex of a figure turns with, so one mesh can be posed per instance by the
// vertex shader: everything else keeps None and stays rigid.
enum class FigurePart : int {
    None = 0,
    Head = 1,
    LeftArm = 2,
    RightArm = 3,
    LeftThigh = 4,
    RightThigh = 5,
    LeftShin = 6,
    RightShin = 7
};

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec3 shade{1.0f};
    float paint = static_cast<float>(Paint::Body);
    float part = static_cast<float>(FigurePart::None);
};

// Triangles on the CPU side, before they go to the GPU.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace qm
