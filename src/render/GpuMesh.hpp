#pragma once

#include "platform/visual/RenderList.hpp"
#include "render/GlHeaders.hpp"
#include "render/MeshData.hpp"

#include <vector>

namespace qm {

// A mesh on the GPU with its own instance buffer: one draw call puts any number of copies
// on screen, each with its matrix and colours. A posed mesh (a figure) also takes two joint
// vectors per copy, which the vertex shader bends its parts by.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data, bool posed = false);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // Uploads the instances and draws them all; returns the number of draw calls made.
    // joints: two per instance for a posed mesh (see FigureBatches); none stands it at rest.
    int DrawInstanced(const std::vector<MeshInstance>& instances,
                      const std::vector<glm::vec4>* joints = nullptr);
    GLsizei IndexCount() const { return indexCount_; }

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    GLuint jointBuffer_ = 0;
    GLsizei indexCount_ = 0;
    bool posed_ = false;
    std::vector<glm::vec4> rest_;
};

} // namespace qm
